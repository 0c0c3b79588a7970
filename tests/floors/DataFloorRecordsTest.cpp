// @file A hand-over record of the data floor holding server records: it includes only data-floor files (IncludeCheckTest checks this file as one).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/RaidRecords.h"
#include "Classes/core/HeldRecord.h"

namespace {

// A hand-over record as the game-data manager holds one: the PvP top and the raid quest
// answers, whole, with a value of the screens' own.
struct BattleHandOverData {
  Work::ApiPvpTopGetParam pvpTop;
  Work::APIRaidQuestGetParam raidQuest;
  int fromSceneId { -1 };
};

TEST(DataFloorRecordsTest, AHeldHandOverRecordCopiesItsServerRecordsWhole) {
  BattleHandOverData data;
  data.pvpTop.pvpBattleType = 2;
  data.pvpTop.pvpRewardList.push_back({ 1, 3, 40, 5 });
  data.pvpTop.eventInfomationDescription = "PvP";
  data.raidQuest.raidQuestId = 7;
  std::strcpy(data.raidQuest.feverModeEndDatetime, "2026-12-31 12:00:00");
  data.raidQuest.raidEventInfo.appearsBossId = 12;
  data.fromSceneId = 30;

  Data::HeldRecord<BattleHandOverData> held;
  held.set(&data);
  data.pvpTop.pvpRewardList.clear();  // the held record is a copy

  BattleHandOverData out;
  ASSERT_TRUE(held.copyTo(&out));
  EXPECT_EQ(2, out.pvpTop.pvpBattleType);
  ASSERT_EQ(1u, out.pvpTop.pvpRewardList.size());
  EXPECT_EQ(40, out.pvpTop.pvpRewardList[0].rewardId);
  EXPECT_EQ("PvP", out.pvpTop.eventInfomationDescription);
  EXPECT_EQ(7, out.raidQuest.raidQuestId);
  EXPECT_STREQ("2026-12-31 12:00:00", out.raidQuest.feverModeEndDatetime);
  EXPECT_EQ(12, out.raidQuest.raidEventInfo.appearsBossId);
  EXPECT_EQ(-1, out.raidQuest.raidEventInfo.appearsBossAttribute);
  EXPECT_EQ(30, out.fromSceneId);

  held.clear();
  EXPECT_FALSE(held.copyTo(&out));
}

// The records' reply descriptions stand on the same floor, nested records included.
TEST(DataFloorRecordsTest, TheRecordsDescriptionsAreReachableFromTheDataFloor) {
  const Work::RecordLayout& pvp = Work::ReplyRecordLayout<Work::ApiPvpTopGetParam>::get();
  EXPECT_EQ("ApiPvpTopGetParam", pvp.record());
  const Work::ReplyField* user = nullptr;
  for (const Work::ReplyField& field : pvp.fields()) {
    if (field.key == "pvpUser") user = &field;
  }
  ASSERT_NE(nullptr, user);
  ASSERT_NE(nullptr, user->nested);
  EXPECT_EQ("PvpUser", user->nested().record());

  const Work::RecordLayout& raid = Work::ReplyRecordLayout<Work::APIRaidQuestGetParam>::get();
  EXPECT_EQ("APIRaidQuestGetParam", raid.record());
  EXPECT_FALSE(raid.fields().empty());
}

}  // namespace
