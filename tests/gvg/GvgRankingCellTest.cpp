// @file A row of a match's points ranking: its texts with "Lv. -" for level 0, the partner card only
// with an icon path, and a single tap on the card that opens the player's profile.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/gvg/CCBPartsCellGvgRankingList.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/gvg/GvgSceneKit.h"

namespace gvgtest {
namespace {

using pvpfieldtest::member;
using testsupport::LayoutNode;

// SetUp writes a row layout with empty labels and a thumbnail part. A test then builds ranking
// data with player() and hands it to row(), which creates the cell, puts it into the running scene
// and fills it. The checks read the labels and the thumbnail's card id, or call the thumbnail's
// tap handlers directly and look at the scene changes that follow.
class GvgRankingCellTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    LayoutNode root(CCBPartsCellGvgRankingList::kLayout);
    root.contentSize(290, 70)
        .child(member("CCLabelTTF", "ccbUserName_").propText("string", ""))
        .child(member("CCLabelTTF", "ccbGuildName_").propText("string", ""))
        .child(member("CCLabelTTF", "ccbRank_").propText("string", ""))
        .child(member("CCLabelTTF", "ccbUserGuildPoint_").propText("string", ""))
        .child(member("CCLabelTTF", "ccbUserLevel_").propText("string", ""))
        .child(member("CCBPartsThumb", "ccbCharThumbnail_", 35, 35));
    writeLayout(CCBPartsCellGvgRankingList::kLayout, root);
  }

  // The check here is an EXPECT because the fatal ASSERT macros work only in functions returning
  // void. A failed load therefore returns null, and the calling test stops on its own ASSERT.
  CCBPartsCellGvgRankingList* row(const Work::GvgPtRanking& data) {
    CCBPartsCellGvgRankingList* cell = CCBPartsCellGvgRankingList::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    scene()->addChild(cell);
    cell->setData(data);
    return cell;
  }

  // The partner's card id is 11 whatever the icon, so a thumbnail left at 0 can only come from the
  // empty icon path.
  static Work::GvgPtRanking player(int level, const char* icon) {
    Work::GvgPtRanking data;
    data.rank = 2;
    data.userId = 4321;
    data.userName = "アイ";
    data.guildName = "星の会";
    data.userLv = level;
    data.pt = 450;
    data.partner.cardId = 11;
    data.partner.limitBreakCount = 2;
    std::snprintf(data.partner.iconImagePath, sizeof data.partner.iconImagePath, "%s", icon);
    return data;
  }
};

TEST_F(GvgRankingCellTest, ShowsTheRowAndTheCardOnlyWithAnIconPath) {
  struct Case {
    int level;
    const char* icon;
    const char* levelText;
    unsigned cardId;
  };
  // Level and icon change together: 37 with a path gives "Lv. 37" and card 11, while 0 with an
  // empty path gives "Lv. -" and card 0.
  for (const Case& c : { Case { 37, "card/11.png", "Lv. 37", 11u }, Case { 0, "", "Lv. -", 0u } }) {
    CCBPartsCellGvgRankingList* cell = row(player(c.level, c.icon));
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(std::string("アイ"), cell->getUserNameLabel()->getString());
    EXPECT_EQ(std::string("星の会"), cell->getGuildNameLabel()->getString());
    EXPECT_EQ(std::string("2"), cell->getRankLabel()->getString());
    EXPECT_EQ(std::string("450"), cell->getPointLabel()->getString());
    EXPECT_EQ(std::string(c.levelText), cell->getLevelLabel()->getString());
    ASSERT_NE(nullptr, cell->getThumb());
    EXPECT_EQ(c.cardId, cell->getThumb()->getCardId()) << c.icon;
  }
}

TEST_F(GvgRankingCellTest, ASingleTapOnTheCardOpensThePlayersProfile) {
  CCBPartsCellGvgRankingList* cell = row(player(37, "card/11.png"));
  ASSERT_NE(nullptr, cell);
  // The long tap goes first, while the change count is still 0. After the single tap it could no
  // longer be told apart.
  cell->longTapFromThumb(cell->getThumb());
  EXPECT_EQ(0u, changesTo(CCBPartsCellGvgRankingList::kSceneIdProfile)) << "a long tap does nothing";
  cell->singleTapFromThumb(cell->getThumb());
  // The profile scene is given no argument here, so the tapped player's id has to be found in the
  // shared game data.
  EXPECT_EQ(4321, Data::GameDataManager::sharedManager()->getMyDataUserId());
  EXPECT_EQ(1u, changesTo(CCBPartsCellGvgRankingList::kSceneIdProfile));
}

}  // namespace
}  // namespace gvgtest
