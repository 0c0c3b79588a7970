// @file The guild-battle record list over the development layouts and the loopback server: the
// empty notice without matches, the pages of three, the pager driven by touch, and a row that
// opens its match's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgCampaignsList.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgCampaignsList.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgCampaignsList.h"
#include "Classes/core/GameDataManager.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCScrollView.h"
#include "tests/gvg/GvgScreenKit.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace gvgtest {
namespace {

using Work::GvgWork;

// The tests answer the history request with generated matches, open the real scene and compare
// what the list, pager and notice show. matches() builds the answer, openWith() registers it
// before opening the scene and then lets frames run, and the tests act on the scene through
// simulated taps. Match ids count up from 9001, so an id read from a row tells which match, and
// therefore which page, it shows.
constexpr int kRecordList = CCBSceneGvgCampaignsList::kSceneId;

// A history answer of `count` matches 9001 on, every odd one won.
std::string matches(int count) {
  std::string rows;
  // For i = 0 the row has id 9001, day 20, a win and 1200 points; for i = 1 it has id 9002, day
  // 21, a loss and 1201 points. The day's last digit is i % 10, so dates repeat from the eleventh
  // match on.
  for (int i = 0; i < count; ++i) {
    const std::string id = std::to_string(9001 + i);
    // The comma goes before each row but the first, so a count of 0 leaves a valid empty array.
    rows += std::string(rows.empty() ? "" : ",") + "{\"gvgMachingId\":" + id +
            ",\"battleDateTime\":\"2026-12-2" + std::to_string(i % 10) + "T21:00:00\",\"battleName\":\"第" +
            std::to_string(i + 1) + "試合\",\"winFlg\":" + (i % 2 == 0 ? "true" : "false") +
            ",\"pt\":" + std::to_string(1200 + i) + ",\"enemyPt\":1100,\"enemyGuildName\":\"会" + id + "\"}";
  }
  return apitest::okReply("\"gvgResultHistoryList\":[" + rows + "]");
}

class GvgCampaignsListSceneTest : public GvgScreenTest {
 protected:
  CCBSceneGvgCampaignsList* openWith(int count) {
    // The reply has to be in place before the scene opens, since the scene asks for the history on
    // its own.
    replyTo(GvgWork::kHistoryList, matches(count));
    auto* scene = open<CCBSceneGvgCampaignsList>(kRecordList);
    EXPECT_NE(nullptr, scene);
    if (!scene) return nullptr;
    // The frames let the answer arrive and the list fill before a test looks at it.
    pump(2);
    return scene;
  }
  static std::vector<bool> shownRows(CCBPartsGvgCampaignsList* list) {
    std::vector<bool> shown;
    // A row that was never made counts as hidden, so the result has three entries for a short page
    // too.
    for (int row = 0; row < 3; ++row) shown.push_back(list->getRow(row) && list->getRow(row)->isVisible());
    return shown;
  }
  static CCNode* notice(CCBSceneGvgCampaignsList* scene) { return scene->getChildByTag(333); }
};

TEST_F(GvgCampaignsListSceneTest, NoMatchesShowTheNoticeAndNoPager) {
  CCBSceneGvgCampaignsList* scene = openWith(0);
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(1u, sent(GvgWork::kHistoryList));
  EXPECT_STREQ("戦歴一覧", scene->getInnerHeader()->getLabelHeader()->getString());
  ASSERT_NE(nullptr, notice(scene));
  EXPECT_TRUE(notice(scene)->isVisible());
  CCBPartsGvgCampaignsList* list = scene->getList();
  ASSERT_NE(nullptr, list);
  ASSERT_NE(nullptr, list->getPager());
  EXPECT_FALSE(list->getPager()->isVisible());
  // The list and its pager exist even without matches; only the rows are absent and the pager
  // hidden.
  EXPECT_EQ(nullptr, list->getRow(0)) << "no rows are made";
}

TEST_F(GvgCampaignsListSceneTest, MatchesFillPagesOfThreeAndThePagerTurnsThem) {
  struct Case {
    int count;
    int pages;
    std::vector<bool> lastPage;
  };
  // Three matches fill one page exactly and must not produce an empty second one; the fourth
  // starts page 2 and stands there alone.
  for (const Case& c : { Case { 3, 1, { true, true, true } }, Case { 4, 2, { true, false, false } } }) {
    SCOPED_TRACE(c.count);
    CCBSceneGvgCampaignsList* scene = openWith(c.count);
    ASSERT_NE(nullptr, scene);
    CCBPartsGvgCampaignsList* list = scene->getList();
    ASSERT_NE(nullptr, list);
    EXPECT_FALSE(notice(scene)->isVisible());
    CCBPartsPager* pager = list->getPager();
    // The pager shows with a single page too, unlike in the case without matches.
    ASSERT_TRUE(pager->isVisible());
    EXPECT_EQ(c.pages, pager->getMaxPage());
    EXPECT_EQ(1, pager->getCurrentPage());
    EXPECT_EQ((std::vector<bool> { true, true, true }), shownRows(list));
    EXPECT_EQ(9001, list->getRow(0)->getMatchId()) << "the top row shows the first match";
    EXPECT_EQ(9003, list->getRow(2)->getMatchId());
    // The rows stand top-down in the order of their matches.
    EXPECT_GT(list->getRow(0)->getPositionY(), list->getRow(1)->getPositionY());
    // With one page there is no second button to press.
    if (c.pages < 2) continue;
    CCControlButton* second = pager->getPageButton(2);
    ASSERT_NE(nullptr, second);
    testsupport::TouchSimulator().tap(second);
    EXPECT_EQ(2, list->getCurrentPage());
    EXPECT_EQ(c.lastPage, shownRows(list));
    // Page 2 starts at index 3, so the top row now carries 9001 + 3 = 9004, while the other two
    // places are hidden.
    EXPECT_EQ(9004, list->getRow(0)->getMatchId());
  }
}

TEST_F(GvgCampaignsListSceneTest, ARowShowsItsIconAndOpensItsResult) {
  CCBSceneGvgCampaignsList* scene = openWith(3);
  ASSERT_NE(nullptr, scene);
  // Row 0 is match 9001, a win, and row 1 is match 9002, a loss, by the alternation in matches().
  CCBPartsCellGvgCampaignsList* won = scene->getList()->getRow(0);
  CCBPartsCellGvgCampaignsList* lost = scene->getList()->getRow(1);
  ASSERT_NE(nullptr, won);
  ASSERT_NE(nullptr, lost);
  EXPECT_EQ(41u, won->getResultIcon()->getTexture()->getPixelsWide()) << "ui_pvp_icon_win.png";
  EXPECT_EQ(47u, lost->getResultIcon()->getTexture()->getPixelsWide()) << "ui_pvp_icon_lose.png";
  EXPECT_EQ(won->getResultIcon()->getPosition().x, lost->getResultIcon()->getPosition().x);
  // Read and dropped, so that the exact comparison after the tap concerns only the scene the tap
  // asks for.
  asked();
  testsupport::TouchSimulator().tap(lost->getResultButton());
  // What is stored is the match id, not the row's index; the result scene is asked for by its own
  // id alone.
  EXPECT_EQ(9002, Data::GameDataManager::sharedManager()->m_gvgHistorySelection);
  EXPECT_EQ((std::vector<int> { 16002 }), asked());
}

TEST_F(GvgCampaignsListSceneTest, BackLeadsToTheHub) {
  // An empty history is enough here, as the way back lies in the header and needs no rows.
  CCBSceneGvgCampaignsList* scene = openWith(0);
  ASSERT_NE(nullptr, scene);
  asked();
  testsupport::TouchSimulator().tap(scene->getInnerHeader()->getBackButton());
  EXPECT_EQ((std::vector<int> { 16000 }), asked());
}

}  // namespace
}  // namespace gvgtest
