// @file The guild-battle match result over the development layouts and the loopback server: the
// request for the match the record list left, the loss background, the opponent's card only with an
// icon path, "more" through the ranking, and the thumbnails that lead to the opponent and a player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgRankingList.h"
#include "Classes/ccb/parts/gvg/CCBPartsContainerGvgBattleHistory.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgResult.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgResult.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/gvg/GvgScreenKit.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace gvgtest {
namespace {

using Work::GvgWork;

// A match answer is built as JSON text, served by the loopback server, and the screen that asked
// for it is checked through its labels, cells and taps. openWith stores the selected match and the
// reply before it opens the scene, then pumps so that the answer is shown. Scene changes that
// follow a tap are recorded and not carried out, so asked() tells where a tap would lead while the
// result stays on the screen. The tests empty that record before a tap they want to judge.
constexpr int kResult = CCBSceneGvgResult::kSceneId;

// The icon is put between the quotes as it is, so it must hold no quote or backslash. An empty one
// still gives a valid answer, with an empty path.
std::string partner(int cardId, const char* icon) {
  return std::string("{\"cardId\":") + std::to_string(cardId) +
         ",\"attributeType\":1,\"limitBreakCount\":1,\"rarityType\":3,\"iconImagePath\":\"" + icon +
         "\",\"belovedPoint\":0}";
}

// A match answer: won or lost, the opponent's card with or without an icon path, and `rows`
// ranking rows of users 1001 on, the last one at level 0.
std::string match(bool win, const char* opponentIcon, int rows) {
  std::string ranking;
  for (int i = 0; i < rows; ++i) {
    // For three rows the levels are 20, 21 and 0, so a row without a level is present whatever the
    // count.
    const int level = i + 1 == rows ? 0 : 20 + i;
    // The comma goes before a row unless the text is still empty, which is so just for the first;
    // zero rows leave an empty JSON array.
    ranking += std::string(ranking.empty() ? "" : ",") + "{\"userGuildFlg\":true,\"rank\":" + std::to_string(i + 1) +
               ",\"userId\":" + std::to_string(1001 + i) + ",\"userName\":\"人" + std::to_string(i + 1) +
               "\",\"partner\":" + partner(11, "icon_11.png") + ",\"userLv\":" + std::to_string(level) +
               ",\"guildName\":\"星の会\",\"guildId\":\"g1\",\"pt\":" + std::to_string(500 - i) + "}";
  }
  return apitest::okReply(std::string("\"gvgHistory\":{\"battleDateTime\":\"2026-12-30T21:05:00\",") +
                          "\"battleName\":\"第3試合\",\"winFlg\":" + (win ? "true" : "false") +
                          ",\"pt\":1200,\"enemyPt\":980,\"enemyGuildId\":\"g2\",\"enemyGuildName\":\"月の会\"," +
                          "\"enemyPartner\":" + partner(12, opponentIcon) + "},\"gvgPtRankingList\":[" + ranking + "]");
}

class GvgResultSceneTest : public GvgScreenTest {
 protected:
  // The selection and the reply have to be in place before open, since the screen sends its
  // request while it opens. The function returns a value, so GoogleTest's ASSERT macros cannot be
  // used in it: it returns null after a failed EXPECT, and the caller asserts on that.
  CCBPartsGvgResult* openWith(const std::string& answer, int matchId = 9002) {
    Data::GameDataManager::sharedManager()->m_gvgHistorySelection = matchId;
    replyTo(GvgWork::kHistoryResult, answer);
    m_scene = open<CCBSceneGvgResult>(kResult);
    EXPECT_NE(nullptr, m_scene);
    if (!m_scene) return nullptr;
    pump(2);
    return m_scene->getResult();
  }
  // A node that never had a child may have no child array at all, which counts as zero cells.
  static size_t cells(CCBPartsGvgResult* result) {
    CCArray* children = result->getRankingCellNode()->getChildren();
    return children ? children->count() : 0;
  }
  // Call it for a row that cells() has already counted, as the child array is used directly here.
  // A child of another class comes back as null.
  static CCBPartsCellGvgRankingList* cell(CCBPartsGvgResult* result, unsigned index) {
    return dynamic_cast<CCBPartsCellGvgRankingList*>(result->getRankingCellNode()->getChildren()->objectAtIndex(index));
  }
  static void more(CCBPartsGvgResult* result) { testsupport::TouchSimulator().tap(result->getMoreButton()); }

  CCBSceneGvgResult* m_scene { nullptr };
};

TEST_F(GvgResultSceneTest, ALostMatchShowsItsTextsAndAnOpponentWithoutIconIsNotTappable) {
  CCBPartsGvgResult* result = openWith(match(false, "", 5));
  ASSERT_NE(nullptr, result);
  CCDictionary* body = bodyOf(pathOf(apiOf(GvgWork::kHistoryResult)));
  ASSERT_NE(nullptr, body);
  // 9002 is openWith's default match id; the request body's numbers are compared as doubles.
  EXPECT_EQ(9002.0, apitest::numberOf(body, "gvgMachingId")) << "the match the record list left";
  EXPECT_STREQ("代表選抜戦結果", m_scene->getInnerHeader()->getLabelHeader()->getString());
  EXPECT_STREQ("月の会", result->getOpponentNameLabel()->getString());
  EXPECT_STREQ("980", result->getOpponentPointLabel()->getString());
  EXPECT_STREQ("1200", result->getMyPointLabel()->getString());
  EXPECT_STREQ("2026/12/30 21:05 第3試合", result->getMatchTimeLabel()->getString());
  ASSERT_TRUE(result->getEventBanner()->isVisible());
  // The two development banners differ in width, 280 pixels for a loss and 300 for a win, so the
  // texture's width tells which image was loaded.
  EXPECT_EQ(280u, result->getEventBanner()->getTexture()->getPixelsWide()) << "ui_gvgevent_bg_result_lose.jpg";
  EXPECT_EQ("g2", result->getEnemyGuildId());

  // Empties the record left by opening the screen, so the check below sees just this tap.
  asked();
  testsupport::TouchSimulator().tap(result->getOpponentThumb());
  EXPECT_TRUE(asked().empty());
  EXPECT_EQ("", GuildManager::sharedManager()->getGuildId());
}

TEST_F(GvgResultSceneTest, TheOpponentsCardOpensItsCircleAndARowsCardItsPlayer) {
  CCBPartsGvgResult* result = openWith(match(true, "icon_12.png", 3));
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(300u, result->getEventBanner()->getTexture()->getPixelsWide()) << "ui_gvgevent_bg_result_win.jpg";
  asked();
  testsupport::TouchSimulator().tap(result->getOpponentThumb());
  // The scene change carries nothing but a scene id; the guild to show is left in the shared
  // GuildManager, so both are checked.
  EXPECT_EQ("g2", GuildManager::sharedManager()->getGuildId());
  EXPECT_EQ((std::vector<int> { 12000 }), asked());

  ASSERT_EQ(3u, cells(result));
  EXPECT_STREQ("Lv. -", cell(result, 2)->getLevelLabel()->getString());
  // Scrolled to the ranking's end, the rows are on the screen.
  m_scene->getScrollView()->setContentOffset(CCPointZero, false);
  // Row 2 is the lowest, so once its origin is above the screen's bottom edge, row 1, tapped next,
  // is above it too.
  ASSERT_GT(cell(result, 2)->convertToWorldSpace(CCPointZero).y, 0.0f);
  testsupport::TouchSimulator().tap(cell(result, 1)->getThumb());
  // Users count up from 1001, so the row at index 1 is user 1002.
  EXPECT_EQ(1002, Data::GameDataManager::sharedManager()->getMyDataUserId());
  EXPECT_EQ((std::vector<int> { 1003 }), asked());
}

TEST_F(GvgResultSceneTest, MoreShowsTenRowsAtATimeAndHidesAtTheEnd) {
  struct Case {
    int rows;
    std::vector<size_t> shownAfterPresses;
  };
  for (const Case& c : { Case { 14, { 3, 13, 14 } }, Case { 3, { 3, 3 } }, Case { 2, { 2, 2 } } }) {
    SCOPED_TRACE(c.rows);
    CCBPartsGvgResult* result = openWith(match(true, "", c.rows));
    ASSERT_NE(nullptr, result);
    for (size_t press = 0; press < c.shownAfterPresses.size(); ++press) {
      // Press 0 stands for the screen as it opened. With three rows "more" is therefore visible at
      // first, and one press hides it without adding a row.
      if (press > 0) more(result);
      EXPECT_EQ(c.shownAfterPresses[press], cells(result)) << press;
      const bool last = press + 1 == c.shownAfterPresses.size();
      EXPECT_EQ(!last, result->getMoreNode()->isVisible()) << press;
    }
    // The cells stand top-down, each overlapping the one above by 5 points.
    const float height = cell(result, 0)->getContentSize().height;
    EXPECT_FLOAT_EQ(height - 5, cell(result, 0)->getPositionY() - cell(result, 1)->getPositionY());
  }
}

TEST_F(GvgResultSceneTest, TheHistoryButtonOpensTheBattleHistoryPopup) {
  CCBPartsGvgResult* result = openWith(match(true, "", 3));
  ASSERT_NE(nullptr, result);
  testsupport::TouchSimulator().tap(result->getCampaignsDetailButton());
  CCBPartsPopupMaster* popup = nullptr;
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    // The popup hangs on the running scene, not on the result part. The loop goes on after a
    // match, so the last popup added wins.
    if (auto* found = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) popup = found;
  }
  ASSERT_NE(nullptr, popup);
  ASSERT_NE(nullptr, popup->getTitleLabel());
  EXPECT_STREQ("戦歴", popup->getTitleLabel()->getString());
  CCArray* content = popup->getCustomContainerNode()->getChildren();
  ASSERT_NE(nullptr, content);
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsContainerGvgBattleHistory*>(content->objectAtIndex(0)));
}

TEST_F(GvgResultSceneTest, TheButtonsLeadToTheHubTheBoardAndBack) {
  CCBPartsGvgResult* result = openWith(match(true, "", 3));
  ASSERT_NE(nullptr, result);
  asked();
  // The changes are recorded and not made, so one open screen can take all three taps. asked()
  // empties the record after a tap and puts the loading indicator away before the next one.
  testsupport::TouchSimulator finger;
  finger.tap(result->getEventTopButton());
  EXPECT_EQ((std::vector<int> { 16000 }), asked());
  finger.tap(result->getGuildBoardButton());
  EXPECT_EQ((std::vector<int> { 12005 }), asked());
  finger.tap(m_scene->getInnerHeader()->getBackButton());
  EXPECT_EQ((std::vector<int> { 16003 }), asked());
}

}  // namespace
}  // namespace gvgtest
