// @file Starting a chapter from the lists: the points a beginner needs, the quest row made on the first start only, and the new flag handed over.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/ccb/scene/quest/QuestChapterStart.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MConfig.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/user/IUser.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserStatus.h"
#include "data/work/QuestDataWork.h"
#include "tests/quest/QuestTestKit.h"
#include "tests/support/MasterRows.h"

namespace {

// Runs QuestChapterStart against real rows: one chapter 4 of type 1 that costs 10 points, and its
// three areas. The tests add the player, points or configuration they need, call the start, then
// read the result back from the IUserQuest table and from the quest record that GameDataManager
// shares. Rows go in before the call that reads them.
class QuestChapterStartTest : public questtest::QuestPartsTest {
 protected:
  void SetUp() override {
    QuestPartsTest::SetUp();
    testsupport::createMasterTable<MQuestChapter>();
    testsupport::createMasterTable<MQuestArea>();
    testsupport::createMasterTable<IUserQuest>();
    testsupport::createMasterTable<IUserStatus>();
    MQuestChapter chapter {};
    chapter.chapterId = 4;
    chapter.chapterType = 1;
    chapter.vitalCost = 10;
    testsupport::insertRow(chapter);
    // Inserted out of order on purpose: 43, 41, 42 get seqNo 3, 1, 2. Taking the first inserted
    // row as the start area would give 43, and the test that expects 41 would fail.
    for (int id : { 43, 41, 42 }) {
      MQuestArea area {};
      area.chapterId = 4;
      area.chapterType = 1;
      area.questAreaId = id;
      area.seqNo = id - 40;
      area.questAreaType = 1;
      testsupport::insertRow(area);
    }
    reload();
  }
  void TearDown() override {
    // The hand-over record lives in a shared manager and outlasts the fixture, so it is dropped
    // here before the next test.
    Data::GameDataManager::sharedManager()->clearQuestGameData();
    QuestPartsTest::TearDown();
  }
  // Gives the player `points` points; the recovery time lies in the past.
  static void questPoints(int points) {
    IUserStatus status {};
    status.maxVital = points;
    std::strcpy(status.maxVitalRecoveryTime, "2020-01-01T00:00:00");
    testsupport::insertRow(status);
    reload();
  }
};

// With divisor 3 a cost of 10 becomes 10 / 3 = 3, rounded down. A divisor of 0 and a missing row
// both leave the full 10.
TEST_F(QuestChapterStartTest, ABeginnersDividedCostDecidesWhetherTheChapterStarts) {
  struct Case {
    const char* divisor;  // null: no configuration row
    int required;
  };
  for (const Case& c : { Case { "3", 3 }, Case { "0", 10 }, Case { nullptr, 10 } }) {
    // Tables are made anew for each case so that no divisor row carries over; the checks after the
    // loop rely on the last case having none.
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<IUser>();
    beginnerPlayer();
    if (c.divisor) config("BEGINNER_QUEST_USE_VITAL_DIVISOR", c.divisor);
    EXPECT_EQ(QuestChapterStart::requiredPoints(10), c.required) << (c.divisor ? c.divisor : "none");
  }
  questPoints(3);
  EXPECT_FALSE(QuestChapterStart::hasEnoughPoints(10)) << "the last case has no divisor";
  config("BEGINNER_QUEST_USE_VITAL_DIVISOR", "3");
  // Three points against a cost of three: an equal amount is enough.
  EXPECT_TRUE(QuestChapterStart::hasEnoughPoints(10));
}

TEST_F(QuestChapterStartTest, TheFirstStartMakesTheRowAtTheStartAreaAndHandsItOverAsNew) {
  EXPECT_TRUE(QuestChapterStart::handOver(4, 1));
  Data::QuestGameData* record = Data::GameDataManager::sharedManager()->getQuestGameData();
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(4u, record->chapterId);
  IUserQuest row;
  ASSERT_TRUE(Data::QuestDataWork().getIUserQuest(4, &row));
  EXPECT_EQ(41, row.currentQuestAreaId);
  EXPECT_EQ(0, row.clearCount);
  EXPECT_EQ(0, row.tapCount);
  EXPECT_EQ(0, row.bossKillTimes);
  EXPECT_EQ(1, row.questAreaType);
  EXPECT_EQ(std::string(row.insertDatetime), ZelvothTime::sharedTime()->getNowTime());
  // Both times match on a new row.
  EXPECT_EQ(std::string(row.updateDatetime), row.insertDatetime);

  // Progress made since stays: the second start leaves the row alone and is not new.
  QuestChapterStart::moveQuestRow(4, 42, 7);
  EXPECT_FALSE(QuestChapterStart::handOver(4, 1));
  ASSERT_TRUE(Data::QuestDataWork().getIUserQuest(4, &row));
  EXPECT_EQ(42, row.currentQuestAreaId);
  EXPECT_EQ(7, row.tapCount);
}

}  // namespace
