// @file The election lists' rows on fixture layouts: the student row's overall, daily and sort views and its heart, and the voter row's labels, grey cover and rank mark.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacter.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacterDelegate.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedUser.h"
#include "data/master/character/MCharacter.h"
#include "data/master/character/MCharacterThumbnail.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace electiontest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// Loads the two kinds of list row from layouts built in code and checks what their labels, badge,
// heart and covers show after each setter. The student row is refilled several times within a
// test, so each setter also has to undo what an earlier one left visible. A simulated tap on the
// heart goes through the layout's pressedHeart: selector to the cell, which passes its row to the
// delegate. HeartOwner is that delegate and notes the id of each row pressed.
struct HeartOwner : CCBPartsCellElectionCharacterDelegate {
  std::vector<int> pressed;
  void pressedCellHeart(const Work::CharacterRanking& row) override { pressed.push_back(row.characterId); }
};

// The id goes into both the row and its nested character. A lower rank number is better, so a rank
// below before means a climb. The daily ranks are left alone for the daily test to set.
ElectionCommon::ElectionCellCharacter student(int rank, int before, int point) {
  ElectionCommon::ElectionCellCharacter row;
  row.characterId = 12;
  row.rank = rank;
  row.beforeRank = before;
  row.point = point;
  row.character.characterId = 12;
  row.character.attribute = 2;
  std::snprintf(row.character.name, sizeof row.character.name, "%s", "ユイ");
  return row;
}

// A missing label gives a readable mismatch instead of a crash on null.
std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
// A missing node counts as hidden, so EXPECT_FALSE(shown(...)) also passes when the node does not
// exist at all.
bool shown(CCNode* node) { return node && node->isVisible(); }

class ElectionListCellsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    createTable(Data::MasterRowLayout<MCharacter>::get());
    // Created without rows: the cells find the thumbnail table but no picture in it.
    createTable(Data::MasterRowLayout<MCharacterThumbnail>::get());
    insertRow("MCharacter", { { "characterId", "12" }, { "attribute", "2" }, { "name", "ユイ" } });
    LayoutNode heart("CCControlButton");
    // The member name is how the loaded button reaches the cell, which is the document root. The
    // selector is bound to the same root and fires only when the finger lifts inside the 40 × 40
    // button.
    heart.member("ccbButtonHeart_", kCCBTargetTypeDocumentRoot)
        .position(280, 37)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedHeart:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    // The root's class name doubles as the layout's name below, and the child names have to match
    // the members that the cell binds.
    LayoutNode cell("CCBPartsCellElectionCharacter");
    cell.contentSize(320, 75)
        .child(sprite("ccbSpriteBadge_", 20, 37))
        .child(label("ccbLabelRank_", 50, 37))
        .child(label("ccbLabelVote_", 200, 20))
        .child(label("ccbLabelName_", 150, 50))
        .child(label("ccbLabelBefore_", 50, 15))
        .child(node("ccbNodeIcon_", 100, 37))
        .child(node("ccbNodeGray_"))
        .child(heart);
    writeLayout("CCBPartsCellElectionCharacter", cell);
    LayoutNode voter("CCBPartsCellVotedUser");
    voter.contentSize(320, 75)
        .child(label("ccbLabelRank_", 50, 37))
        .child(label("ccbLabelVote_", 200, 20))
        .child(label("ccbLabelName_", 150, 50))
        .child(sprite("ccbSpriteMark_", 20, 37))
        .child(node("ccbNodeWhite_"));
    writeLayout("CCBPartsCellVotedUser", voter);
  }

  // Returns null if the layout does not load, so callers assert first. The scene keeps the
  // autoreleased cell alive and makes its heart reachable for taps.
  CCBPartsCellElectionCharacter* characterCell() {
    CCBPartsCellElectionCharacter* cell = CCBPartsCellElectionCharacter::createFromCCB();
    if (cell) scene()->addChild(cell);
    return cell;
  }

  testsupport::TouchSimulator m_finger;
};

TEST_F(ElectionListCellsTest, StudentRowShowsOverallDailyAndSortViews) {
  CCBPartsCellElectionCharacter* cell = characterCell();
  ASSERT_NE(nullptr, cell);
  // From rank 3 to rank 5 is a fall, hence the down badge.
  cell->setCellData(student(5, 3, 1200), false);
  EXPECT_EQ("5位", text(cell->getRankLabel()));
  EXPECT_EQ("現在1200票", text(cell->getVoteLabel()));
  EXPECT_EQ("ユイ", text(cell->getNameLabel()));
  EXPECT_EQ("ui_sousenkyo_badge_ranking_down_001.png", cell->getBadgeImage());
  // Equal ranks, 21 and 21, give the stay badge.
  cell->setCellData(student(21, 21, 10), true);
  EXPECT_EQ("現在???票", text(cell->getVoteLabel()));
  EXPECT_EQ("ui_sousenkyo_badge_ranking_stay_001.png", cell->getBadgeImage());
  // Takes no rank of its own and judges the row set last. The pair 21 and 20 pins the limit: 21 is
  // greyed, and 20 lifts the grey again on the same cell.
  cell->setRankView();
  EXPECT_TRUE(cell->isGreyed()) << "past rank 20";
  cell->setCellData(student(20, 25, 10), false);
  cell->setRankView();
  EXPECT_FALSE(cell->isGreyed());
  EXPECT_EQ("ui_sousenkyo_badge_ranking_up_001.png", cell->getBadgeImage());

  // The overall ranks are equal and would give the stay badge. The daily ones, 2 after 7, give the
  // up badge, which proves that the daily pair is the one used.
  auto daily = student(4, 4, 0);
  daily.dailyRank = 2;
  daily.oldDailyRank = 7;
  cell->setDailyCellData(daily, false);
  EXPECT_EQ("2位", text(cell->getRankLabel()));
  EXPECT_EQ("(前日7位)", text(cell->getBeforeLabel()));
  EXPECT_TRUE(shown(cell->getBadge()));
  EXPECT_EQ("ui_sousenkyo_badge_ranking_up_001.png", cell->getBadgeImage());
  EXPECT_FALSE(shown(cell->getHeartButton()));
  // The badge and the earlier label are still visible from the call above, so this call has to
  // hide them, not merely leave them unset.
  daily.oldDailyRank = -1;
  cell->setDailyCellData(daily, true);
  EXPECT_FALSE(shown(cell->getBadge())) << "no rank the day before";
  EXPECT_FALSE(shown(cell->getBeforeLabel()));
  // The heart was hidden a moment ago, so its visibility must be set both ways.
  EXPECT_TRUE(shown(cell->getHeartButton()));

  // Leaves the name to stand without badge, rank or votes, in a font size of 14.
  cell->setSortView();
  EXPECT_FALSE(shown(cell->getBadge()));
  EXPECT_FALSE(shown(cell->getRankLabel()));
  EXPECT_FALSE(shown(cell->getVoteLabel()));
  EXPECT_FLOAT_EQ(14.0f, cell->getNameLabel()->getFontSize());
}

TEST_F(ElectionListCellsTest, HeartImageFollowsTheResultAndATapPassesTheRow) {
  CCBPartsCellElectionCharacter* cell = characterCell();
  ASSERT_NE(nullptr, cell);
  HeartOwner owner;
  cell->setDelegate(&owner);
  cell->setCellData(student(2, 1, 50), false);
  // Before the result the heart carries the vote picture, afterwards the detail picture. The badge
  // goes too, although the row's ranks, 2 after 1, have not changed.
  cell->setResult(false);
  EXPECT_EQ("ui_sousenkyo_btn_vote_s_001.png", cell->getHeartImage());
  EXPECT_TRUE(shown(cell->getBadge()));
  cell->setResult(true);
  EXPECT_EQ("ui_sousenkyo_btn_detail_001.png", cell->getHeartImage());
  EXPECT_FALSE(shown(cell->getBadge())) << "no badge after the result";
  testsupport::advanceFrames(1);
  m_finger.tap(cell->getHeartButton());
  // Comparing the whole list also catches a tap that is reported twice.
  EXPECT_EQ(std::vector<int> { 12 }, owner.pressed);
}

TEST_F(ElectionListCellsTest, VoterRowGreysPastTheThirdOrWithoutVotesAndMarksTheResult) {
  // The first voter is plain. The second is grey for rank 4 alone, as it has 9 votes. The third is
  // inside the top three but has no votes, and with showVotes false its rank text is empty.
  const struct {
    Work::VotedUser voter;
    bool showVotes;
    const char* rank;
    const char* votes;
    bool white;
  } cases[] = {
    { { 1, 7, "アキ", 40, 0, 0 }, true, "1位", "投票数：40票", false },
    { { 4, 8, "ミナ", 9, 0, 0 }, true, "4位", "投票数：9票", true },
    { { 2, 9, "ソラ", 0, 0, 0 }, false, "", " - 票", true },
  };
  for (const auto& test : cases) {
    // Names the voter in a failure message, since all cases share the same checks.
    SCOPED_TRACE(test.voter.name);
    CCBPartsCellVotedUser* cell = CCBPartsCellVotedUser::createFromCCB();
    ASSERT_NE(nullptr, cell);
    scene()->addChild(cell);
    cell->setCellData(test.voter, test.showVotes);
    EXPECT_EQ(test.rank, text(cell->getRankLabel()));
    EXPECT_EQ(test.votes, text(cell->getVoteLabel()));
    // The label is hidden when votes are not shown, yet it still holds the dash text compared
    // above.
    EXPECT_EQ(test.showVotes, shown(cell->getVoteLabel()));
    EXPECT_EQ(test.voter.name, text(cell->getNameLabel()));
    EXPECT_EQ(test.white, cell->isWhiteView());
    cell->setViewType(0);
    EXPECT_FALSE(shown(cell->getMark())) << "voting: no mark";
    cell->setViewType(2);
    // The mark depends on rank alone: the voter at rank 2 gets it without a single vote, while
    // rank 4 does not.
    EXPECT_EQ(test.voter.rank <= 3, shown(cell->getMark()));
  }
}

}  // namespace
}  // namespace electiontest
