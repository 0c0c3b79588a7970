// @file The season parts read from the development layouts: every member bound, the ranking
// panel showing its rows, the versus panel settling and the reward catalogue listing its rows.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/pvp/CCBPartsPvpSeasonRankBG.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonSelectTargerUser.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopButtons.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopRanking.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopView.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTargetUserCell.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCell.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingList.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepareStatus.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCell.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardList.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardNoticeCell.h"
#include "Classes/ccb/scene/pvpSeason/CCBScenePvpSeasonTop.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/common/MConfig.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/master/pvp/MSeasonPvpRank.h"
#include "data/master/pvp/MSeasonPvpRankingReward.h"
#include "data/master/pvp/MSeasonPvpRatingReward.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

// The recorder is shared and keeps growing, so a count means little by itself. The tests take it
// before building their parts and expect the same number afterwards.
size_t logLines(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

// Runs the season parts on the full set of development layouts instead of hand-built fixtures, so
// a member name that differs between a layout and its class shows up in the log.
class PvpSeasonDevLayoutsTest : public apitest::ApiTest {
 protected:
  // The base class goes first because the sandbox supplies the folder the layouts are written to.
  // A failed write ends SetUp with a fatal failure, so the test body is skipped rather than
  // failing on missing layouts.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  }
  // The game data manager outlives a single test. Clearing it before the base class is torn down
  // keeps one test's season record from reaching the next.
  void TearDown() override {
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }
};

TEST_F(PvpSeasonDevLayoutsTest, TheRankingPanelAndTheVersusPanelBindEveryMember) {
  Data::PvpGameData record;
  // Users 100 to 102 take ranks 1 to 3, so the first cell is expected to show user 100.
  for (int i = 0; i < 3; ++i) {
    Work::SeasonPvpRankingUser row;
    row.rankingUser.userId = 100 + i;
    row.rankingUser.rank = i + 1;
    record.seasonRankingData.seasonPvpTopRankingUserList.push_back(row);
  }
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  // Counts of the two messages about member binding before any part is built. Equal counts at the
  // end mean that neither message was added while the parts were loaded and shown.
  const size_t bindings = logLines("function:onAssignCCBMemberVariable");
  const size_t missing = logLines("CCBメンバ変数がバインドされていない");

  CCBPartsPvpSeasonRankingList* list = CCBPartsPvpSeasonRankingList::createFromCCB();
  ASSERT_NE(nullptr, list);
  scene()->addChild(list);
  // The tabs and cells are read after 70 frames, which gives the list time to build and fill its
  // table. Reading them straight after addChild would depend on how much is done at once.
  testsupport::advanceFrames(70);
  ASSERT_NE(nullptr, list->getTabs());
  ASSERT_NE(nullptr, list->getCellAt(0));
  EXPECT_EQ(100, list->getCellAt(0)->getUserId());

  Work::PvpTargetUser target;
  target.userId = 777;
  target.ratingCount = 10;
  CCBPartsPvpSeasonPrepare* panel = CCBPartsPvpSeasonPrepare::createFromCCB();
  ASSERT_NE(nullptr, panel);
  // The opponent is handed over before the panel enters the scene, so the status plate has its
  // data when the panel starts. The 10 crowns set above appear on that plate once the frames have
  // run.
  panel->setTargetUser(target);
  scene()->addChild(panel);
  testsupport::advanceFrames(60);
  ASSERT_NE(nullptr, panel->getTargetStatus());
  EXPECT_STREQ("10", panel->getTargetStatus()->getCrownLabel()->getString());
  EXPECT_NE(nullptr, panel->getVs());
  EXPECT_NE(nullptr, panel->getBattleStart());
  // Checked after both panels, so one pair of counts covers the ranking list, the versus panel and
  // the parts nested in them.
  EXPECT_EQ(bindings, logLines("function:onAssignCCBMemberVariable"));
  EXPECT_EQ(missing, logLines("CCBメンバ変数がバインドされていない"));
}

TEST_F(PvpSeasonDevLayoutsTest, TheOpponentListBindsEveryMemberAndShowsItsRows) {
  Data::PvpGameData record;
  for (int i = 0; i < 2; ++i) {
    Work::PvpTargetUser user;
    user.userId = 200 + i;
    // The second opponent, user 201, is the NPC.
    user.npc = i == 1;
    record.matchingData.matchingPvpTargetUserList.push_back(user);
  }
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  const size_t bindings = logLines("function:onAssignCCBMemberVariable");
  const size_t missing = logLines("CCBメンバ変数がバインドされていない");
  CCBPartsPvpSeasonSelectTargerUser* list = CCBPartsPvpSeasonSelectTargerUser::createFromCCB();
  ASSERT_NE(nullptr, list);
  scene()->addChild(list);
  testsupport::advanceFrames(60);
  ASSERT_NE(nullptr, list->getTableView());
  // The table has at least five rows although the record holds two opponents, so a row number is
  // not an index into the matching list.
  for (unsigned int row = 0; row < 5; ++row) EXPECT_NE(nullptr, list->getRowPart(row)) << "row " << row;
  // Row 2 holds user 201, the second entry of the record. The cast also proves that this row is an
  // opponent cell and not another kind of row.
  auto* first = dynamic_cast<CCBPartsPvpSeasonTargetUserCell*>(list->getRowPart(2));
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(201, first->getData().userId);
  EXPECT_EQ(bindings, logLines("function:onAssignCCBMemberVariable"));
  EXPECT_EQ(missing, logLines("CCBメンバ変数がバインドされていない"));
}

TEST_F(PvpSeasonDevLayoutsTest, TheRewardCatalogueBindsEveryMemberAndListsTheNoticeThenTheRanks) {
  // All five tables are created, even the rating rewards that get no row, so a query on them
  // returns nothing instead of failing on a missing table.
  testsupport::createMasterTable<MSeasonPvp>();
  testsupport::createMasterTable<MSeasonPvpRank>();
  testsupport::createMasterTable<MSeasonPvpRankingReward>();
  testsupport::createMasterTable<MSeasonPvpRatingReward>();
  testsupport::createMasterTable<MConfig>();
  // This value replaces the "%d" in the notice text, so the row must exist before the list is
  // built.
  testsupport::insertMaster("MConfig", { { "configKeyType", "SEASON_PVP_REWARD_BATTLE_COUNT" }, { "value", "10" } });
  // The dates span decades, so the season counts as running whenever the test is executed.
  testsupport::insertMaster("MSeasonPvp", { { "seasonPvpId", "1" }, { "name", "開発シーズン" },
                                            { "startDatetime", "2020-01-01T00:00:00" },
                                            { "endDatetime", "2099-12-31T23:59:59" },
                                            { "publicStartDatetime", "2020-01-01T00:00:00" },
                                            { "publicEndDatetime", "2099-12-31T23:59:59" } });
  // Both ranks get a row but rank 2 alone has a reward. Rank 1 is still listed, which makes three
  // rows with the notice.
  for (const char* rank : { "1", "2" }) {
    testsupport::insertMaster("MSeasonPvpRank", { { "seasonPvpRank", rank }, { "comment", "条件" } });
  }
  testsupport::insertMaster("MSeasonPvpRankingReward", { { "seasonPvpId", "1" }, { "seasonPvpRank", "2" },
                                                         { "internalNo", "1" }, { "rewardType", "10" },
                                                         { "rewardId", "0" }, { "count", "300" } });
  const size_t bindings = logLines("function:onAssignCCBMemberVariable");
  const size_t missing = logLines("CCBメンバ変数がバインドされていない");

  CCBPartsPvpSeasonRewardList* list = CCBPartsPvpSeasonRewardList::createFromCCB();
  ASSERT_NE(nullptr, list);
  scene()->addChild(list);
  testsupport::advanceFrames(70);
  ASSERT_NE(nullptr, list->getTabs());
  ASSERT_NE(nullptr, list->getTableView());
  EXPECT_TRUE(list->isTableComplete());
  // Asserted before the cells are fetched, so a wrong row count stops the test here and not at a
  // null cell further down.
  ASSERT_EQ(3u, list->getRowHeights().size()) << "the notice, rank 2 and rank 1";
  CCTableViewCell* first = list->getTableView()->cellAtIndex(0);
  ASSERT_NE(nullptr, first);
  // The table cell is just a holder, and the part inside it is found by a fixed tag. If the tag is
  // missing the cast yields null, which the next check reports.
  auto* notice = dynamic_cast<CCBPartsPvpSeasonRewardNoticeCell*>(first->getChildByTag(CCBPartsPvpSeasonRewardList::kCellPartTag));
  ASSERT_NE(nullptr, notice);
  // The development text's "%d" takes the configured battle count.
  EXPECT_STREQ("10戦以上で報酬を獲得できます", notice->getNoticeLabel2()->getString());
  CCTableViewCell* second = list->getTableView()->cellAtIndex(1);
  ASSERT_NE(nullptr, second);
  auto* cell = dynamic_cast<CCBPartsPvpSeasonRewardCell*>(second->getChildByTag(CCBPartsPvpSeasonRewardList::kCellPartTag));
  ASSERT_NE(nullptr, cell);
  // Rank 2 comes directly after the notice, so the ranks run from the higher number down to the
  // lower one.
  EXPECT_EQ(2, cell->getRankId());
  EXPECT_EQ(bindings, logLines("function:onAssignCCBMemberVariable"));
  EXPECT_EQ(missing, logLines("CCBメンバ変数がバインドされていない"));
}

}  // namespace

namespace {

TEST_F(PvpSeasonDevLayoutsTest, TheSeasonTopBindsEveryMemberOfItsPageAndShowsTheSeasonsFigures) {
  Data::PvpGameData record;
  record.topData.seasonPvpInfo.seasonPvpId = 1;
  // This value is expected on the ranking label, so it shows that the page read the record and not
  // a default.
  record.topData.seasonPvpInfo.seasonRanking = 4;
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  // Stored before the scene is loaded, so the flag is already set when the season top reads it.
  CCUserDefault::sharedUserDefault()->setBoolForKey(CCBScenePvpSeasonTop::kFirstVisitKey, true);
  const size_t bindings = logLines("function:onAssignCCBMemberVariable");
  const size_t missing = logLines("CCBメンバ変数がバインドされていない");
  // The scene goes through its builder loader by layout name. The cast gives null if the root of
  // the layout is of another class, and the test stops there.
  auto* top = dynamic_cast<CCBScenePvpSeasonTop*>(
      Util::loadCustomParts("CCBScenePvpSeasonTop", CCBScenePvpSeasonTopBuilderLoader::loader()));
  ASSERT_NE(nullptr, top);
  scene()->addChild(top);
  testsupport::advanceFrames(2);
  EXPECT_NE(nullptr, top->getInnerHeader());
  EXPECT_NE(nullptr, top->getChildContainer());
  EXPECT_NE(nullptr, top->getRankDownNode());
  ASSERT_NE(nullptr, top->getRankBG());
  EXPECT_NE(nullptr, top->getRankBG()->getBlurNode());
  // Parts that are used further down are asserted non-null first, since the next line calls
  // through them; those that merely have to be bound use EXPECT, so one run can report several
  // missing members.
  CCBPartsPvpSeasonTopView* page = top->getPage();
  ASSERT_NE(nullptr, page);
  ASSERT_NE(nullptr, page->getButtons());
  EXPECT_NE(nullptr, page->getButtons()->getBattleStartButton());
  ASSERT_NE(nullptr, page->getRanking());
  EXPECT_NE(nullptr, page->getRanking()->getRewardView());
  EXPECT_STREQ("4", page->getRanking()->getRankingLabel()->getString());
  EXPECT_EQ(bindings, logLines("function:onAssignCCBMemberVariable"));
  EXPECT_EQ(missing, logLines("CCBメンバ変数がバインドされていない"));
}

}  // namespace
