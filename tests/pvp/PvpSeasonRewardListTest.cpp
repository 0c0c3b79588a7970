// @file The season reward catalogue on fixture layouts: the season tab with its notice row, the
// crown tab, and a tab it does not know.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/PvpSeasonReturnTopButton.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCell.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCrown.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardList.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardNoticeCell.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/master/pvp/MSeasonPvpRank.h"
#include "data/master/pvp/MSeasonPvpRankingReward.h"
#include "data/master/pvp/MSeasonPvpRatingReward.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;
using List = CCBPartsPvpSeasonRewardList;

// Runs the whole reward catalogue on master rows and layouts written by SetUp, from the tab chosen
// to the rows the table shows. The enter helper creates the list, adds it to the scene and steps
// frames until the first tab is loaded; the tests then change tabs by calling tabClicked and step
// time again before they look. Results are read at two levels: the list's own data, meaning its
// infos and row heights, and the parts inside the table's cells. The rows are stored out of order
// on purpose of the checks, so a right order on screen has to come from the list's sorting.
class PvpSeasonRewardListTest : public PvpTopPartsTest {
 protected:
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    createTable(Data::MasterRowLayout<MSeasonPvp>::get());
    createTable(Data::MasterRowLayout<MSeasonPvpRank>::get());
    createTable(Data::MasterRowLayout<MSeasonPvpRankingReward>::get());
    createTable(Data::MasterRowLayout<MSeasonPvpRatingReward>::get());
    // The end time is shown nine hours earlier, which also moves it to the day before: 03:07 on
    // January 5 becomes 18:07 on January 4 in the notice.
    insertRow("MSeasonPvp", { { "seasonPvpId", "3" }, { "name", "第3シーズン" },
                              { "startDatetime", "2026-12-01T00:00:00" }, { "endDatetime", "2027-01-05T03:07:00" },
                              { "publicStartDatetime", "2026-11-25T00:00:00" },
                              { "publicEndDatetime", "2027-01-10T00:00:00" } });
    // The ranks go in from the lowest while the list must show them from the highest. They have no
    // comment, so their rows have no condition text to add to the height, and rank 1 is given no
    // reward below.
    for (const char* rank : { "1", "5", "9" }) insertRow("MSeasonPvpRank", { { "seasonPvpRank", rank } });
    // Number 2 is stored before number 1, so the text of rank 9 proves that its rewards are
    // ordered by internalNo and not by the order stored.
    insertRankingReward(9, 2, 10);
    insertRankingReward(9, 1, 11);
    insertRankingReward(5, 1, 10);
    // Each pair is a pt and an internalNo, and the count joins them: 30 and 2 give 302. Pt 30
    // comes twice and must end up as one row with two rewards.
    for (const auto& r : { std::vector<int> { 30, 2 }, { 30, 1 }, { 10, 1 }, { 50, 1 } }) {
      insertRow("MSeasonPvpRatingReward",
                { { "seasonPvpId", "3" }, { "pt", std::to_string(r[0]) }, { "internalNo", std::to_string(r[1]) },
                  { "rewardType", "10" }, { "rewardId", "0" }, { "count", std::to_string(r[0] * 10 + r[1]) } });
    }
    LayoutNode emblem(Zorvik::CCBPartsPvpTitleName::kLayout);
    emblem.child(sprite("ccbSpriteRank_"));
    writeLayout(Zorvik::CCBPartsPvpTitleName::kLayout, emblem);
    writeLayout(CCBPartsPvpSeasonRewardCrown::kLayout, LayoutNode(CCBPartsPvpSeasonRewardCrown::kLayout)
                                                           .child(label("ccbLabelCrownCount_"))
                                                           .child(sprite("ccbSpriteClear_")));
    writeLayout(CCBPartsPvpSeasonRewardNoticeCell::kLayout, LayoutNode(CCBPartsPvpSeasonRewardNoticeCell::kLayout)
                                                                .child(label("ccbLabelNotice_"))
                                                                .child(label("ccbLabelNotice2_")));
    writeLayout(CCBPartsPvpSeasonRewardCell::kLayout, LayoutNode(CCBPartsPvpSeasonRewardCell::kLayout)
                                                          .child(sizedLabel("ccbLabelContent_", 12))
                                                          .child(memberNode("CCNode", "ccbNodeItemList_"))
                                                          .child(memberNode("CCNode", "ccbNodeRank_"))
                                                          .child(memberNode("CCNode", "ccbNodeBtn_"))
                                                          .child(label("ccbLabelCondition_")));
    LayoutNode tabs("CCBPartsTwoTabs");
    // The tags 2100 and 2101 are the two tabs the list can load; the unknown-tab test uses the
    // next number, 2102.
    tabs.child(button("ccbButtonTab01_", "tabButtonClicked:", 40, 20).tag(2100))
        .child(button("ccbButtonTab02_", "tabButtonClicked:", 120, 20).tag(2101));
    writeLayout("CCBPartsTwoTabs", tabs);
    LayoutNode list(List::kLayout);
    // The one-line label that gives the height of a reward line.
    list.child(sizedLabel("ccbLabelMajor_", 12).propText("string", "・"))
        .child(testsupport::documentSubFile("ccbPartsTwoTabs_", "CCBPartsTwoTabs.ccb"))
        .child(memberNode("CCNode", "ccbNodeContainer_", 0, 40).contentSize(320, 300))
        .child(memberNode("CCNode", "ccbBtnReturnTop_", 260, -16))
        .child(sizedLabel("ccbLabelConditionMajor_", 12));
    writeLayout(List::kLayout, list);
  }

  // The count is built from the rank and the number, 9 x 100 + 2 = 902, so a count read in a row's
  // text tells which master row it came from.
  static void insertRankingReward(int rank, int internalNo, int rewardType) {
    insertRow("MSeasonPvpRankingReward",
              { { "seasonPvpId", "3" }, { "seasonPvpRank", std::to_string(rank) },
                { "internalNo", std::to_string(internalNo) }, { "rewardType", std::to_string(rewardType) },
                { "rewardId", "0" }, { "count", std::to_string(rank * 100 + internalNo) } });
  }

  // The list does not have its table ready at once, so eight frames pass before it is returned.
  // Without them the checks on rows and cells would run too early.
  List* enter() {
    List* list = List::createFromCCB();
    if (!list) return nullptr;
    scene()->addChild(list);
    testsupport::advanceFrames(8);
    return list;
  }

  // The index counts table rows, including the notice. On the season tab rank 9 is therefore at 1,
  // while on the crown tab index 1 is the second pt, 30. The result is null when there is no
  // table, no cell at the index or a part of another type.
  template <class Part>
  static Part* partAt(List* list, unsigned int idx) {
    CCTableViewCell* cell = list->getTableView() ? list->getTableView()->cellAtIndex(idx) : nullptr;
    return cell ? dynamic_cast<Part*>(cell->getChildByTag(List::kCellPartTag)) : nullptr;
  }
};

// Reads the infos, which leave out the notice row. On the crown tab rankId holds the pt, so the
// same helper serves both tabs.
std::vector<int> rankIds(const List* list) {
  std::vector<int> ids;
  for (const auto& info : list->getInfoList()) ids.push_back(info.rankId);
  return ids;
}

TEST_F(PvpSeasonRewardListTest, TheSeasonTabOpensWithTheNoticeThenTheRanksFromTheHighest) {
  List* list = enter();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(3, list->getSeasonPvpId());
  EXPECT_EQ("1月04日 18:07", list->getNoticeDate()) << "the season end read as UTC";
  ASSERT_NE(nullptr, list->getTableView()) << "the table is tag 1092 in the container";
  EXPECT_FALSE(list->isCrownTab());
  EXPECT_TRUE(list->isTableComplete());
  EXPECT_EQ((std::vector<int> { 9, 5, 1 }), rankIds(list));
  // Row 0 is the notice and rows 1 to 3 are ranks 9, 5 and 1. A bare row is 75 high; one reward
  // without a condition makes 105, and the second reward of rank 9 must take it past 110.
  ASSERT_EQ(4u, list->getRowHeights().size());
  EXPECT_FLOAT_EQ(40, list->getRowHeights()[0]);
  EXPECT_FLOAT_EQ(75, list->getRowHeights()[3]) << "rank 1 has no reward";
  EXPECT_FLOAT_EQ(75 + 30, list->getRowHeights()[2]) << "one reward, no condition text";
  EXPECT_GT(list->getRowHeights()[1], 75 + 30 + 5) << "a second reward takes a line more";

  auto* notice = partAt<CCBPartsPvpSeasonRewardNoticeCell>(list, 0);
  ASSERT_NE(nullptr, notice);
  EXPECT_STREQ("1月04日 18:07のシーズン終了時に報酬が配布されます", notice->getNoticeLabel()->getString());
  auto* top = partAt<CCBPartsPvpSeasonRewardCell>(list, 1);
  ASSERT_NE(nullptr, top);
  EXPECT_EQ(9, top->getRankId());
  // Number 1 is the type 11 reward with count 901, so it comes first although it was stored
  // second.
  EXPECT_STREQ("・コイン x 901\n・ゴールド x 902", top->getContentLabel()->getString()) << "by internalNo";
  auto* none = partAt<CCBPartsPvpSeasonRewardCell>(list, 3);
  ASSERT_NE(nullptr, none);
  EXPECT_STREQ("階級報酬なし", none->getContentLabel()->getString());
}

TEST_F(PvpSeasonRewardListTest, TheCrownTabGroupsOnePtIntoOneRowAndAnUnknownTabChangesNothing) {
  List* list = enter();
  ASSERT_NE(nullptr, list);
  // Calls the handler directly instead of tapping, then gives the change ten frames, as the new
  // rows are not there when the call returns.
  list->tabClicked(CCBPartsTwoTabs::kTabSecond);
  testsupport::advanceFrames(10);
  EXPECT_TRUE(list->isCrownTab());
  EXPECT_EQ(CCBPartsTwoTabs::kTabSecond, list->getTabs()->getCurrentTab());
  // Four reward rows become three infos, since the two with pt 30 share one, and they run from the
  // highest pt down.
  EXPECT_EQ((std::vector<int> { 50, 30, 10 }), rankIds(list));
  EXPECT_EQ(3u, list->getRowHeights().size()) << "no notice row";
  auto* thirty = partAt<CCBPartsPvpSeasonRewardCell>(list, 1);
  ASSERT_NE(nullptr, thirty);
  EXPECT_TRUE(thirty->isCrownReward());
  EXPECT_STREQ("・ゴールド x 301\n・ゴールド x 302", thirty->getContentLabel()->getString());

  // The log may already hold such lines, so the test compares counts from before and after and
  // expects exactly one more.
  const size_t before = logLinesContaining("Assert failed: unexcepted type = 2102");
  list->tabClicked(static_cast<CCBPartsTwoTabs::ETabType>(2102));
  testsupport::advanceFrames(10);
  EXPECT_EQ(before + 1, logLinesContaining("Assert failed: unexcepted type = 2102"));
  EXPECT_TRUE(list->isCrownTab());
  EXPECT_EQ(CCBPartsTwoTabs::kTabSecond, list->getTabs()->getCurrentTab());
  EXPECT_EQ((std::vector<int> { 50, 30, 10 }), rankIds(list));

  // A known tab must still load after the refused one, so the refusal may not leave the list
  // stuck.
  list->tabClicked(CCBPartsTwoTabs::kTabFirst);
  testsupport::advanceFrames(10);
  EXPECT_FALSE(list->isCrownTab());
  EXPECT_EQ((std::vector<int> { 9, 5, 1 }), rankIds(list));
}

TEST_F(PvpSeasonRewardListTest, ARaisedReturnTopButtonGoesBackToRestMoreSlowlyWhileATabLoads) {
  using Button = PvpSeasonReturnTopButton;
  List* list = enter();
  ASSERT_NE(nullptr, list);
  CCNode* button = list->getReturnTopButton();
  ASSERT_NE(nullptr, button);

  // At rest, loading a tab leaves it standing.
  list->tabClicked(CCBPartsTwoTabs::kTabSecond);
  // This is long enough for the container's slide and the load, as the next check confirms. Only
  // then does a missing move action mean that the button was left alone.
  testsupport::advanceSeconds(0.2f);
  ASSERT_TRUE(list->isCrownTab());
  EXPECT_EQ(nullptr, button->getActionByTag(Button::kMoveActionTag));
  EXPECT_EQ(CCPoint(Button::kRestX, Button::kRestY), button->getPosition());

  // Raised, the load of the next tab sends it back over 0.6 s rather than 0.4 s.
  button->setPosition(CCPoint(Button::kRestX, Button::kRestY + Button::kRise));
  list->tabClicked(CCBPartsTwoTabs::kTabFirst);
  testsupport::advanceSeconds(0.1f);  // the container's slide, then the load
  // By now 0.55 s have passed since the tab was chosen. A 0.4 s move begun within the first 0.1 s
  // would have ended by 0.5 s, while a 0.6 s move cannot be over yet, so a button strictly between
  // the two heights tells them apart.
  testsupport::advanceSeconds(0.45f);
  EXPECT_FALSE(list->isCrownTab());
  EXPECT_LT(button->getPositionY(), Button::kRestY + Button::kRise) << "on its way down";
  EXPECT_GT(button->getPositionY(), Button::kRestY) << "a 0.4 s move would have ended";
  // This brings the total to 0.85 s, enough for a 0.6 s move that began up to 0.25 s after the tab
  // was chosen.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(CCPoint(Button::kRestX, Button::kRestY), button->getPosition());
}

}  // namespace
}  // namespace pvptest
