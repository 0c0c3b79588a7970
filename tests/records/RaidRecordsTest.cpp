// @file The raid records decoded from reply fixtures: quest steps, the boss fight turn by turn, joined bosses.
#include "Classes/Work/WorkParameter.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using RaidRecordsTest = RecordTest;

// Checks how raid replies fill their Work records, from a single quest step to a whole boss fight.
// The tests pass a parsed fixture or inline reply to a WorkParameter getter and compare the record
// it filled. Several of them target defaults that differ by field: missing offense points read 5,
// a missing boss id 0 and a missing boss attribute -1. Others check that list elements stay
// independent, so a flag or list set in one element does not show up in the next.
TEST_F(RaidRecordsTest, QuestStepOffensePointsOutsideTheirRangeReadFive) {
  // Each row pairs a reply with the points expected from it. Values from 0 to 5 pass through, and
  // anything else tried here becomes 5. That is a replacement and not a clamp to the nearest
  // bound: -3 gives 5, not 0. A missing field gives 5 as well.
  const struct {
    const char* json;
    int offensePoint;
  } cases[] = {
    { "{\"pvpOffensePoint\":0}", 0 },
    { "{\"pvpOffensePoint\":3}", 3 },
    { "{\"pvpOffensePoint\":5}", 5 },
    { "{\"pvpOffensePoint\":6}", 5 },
    { "{\"pvpOffensePoint\":7}", 5 },
    { "{\"pvpOffensePoint\":-3}", 5 },
    { "{}", 5 },
  };
  for (const auto& test : cases) {
    // All rows share one expectation, so the trace adds the row's JSON to a failure message to
    // tell which row failed.
    SCOPED_TRACE(test.json);
    // A new record for each row keeps the points of one reply from standing in for a value the
    // next one lacks.
    Work::APIRaidQuestExecuteParam step;
    WorkParameter::getAPIRaidQuestExecuteParamFromCCDictionary(reply(test.json), &step);
    EXPECT_EQ(test.offensePoint, step.pvpOffensePoint);
  }
}

// Checks the raid situation by two routes: as a nested object absent from a quest step, and
// through its own getter with a partial and then a null dictionary. Both must leave defaults, not
// older values.
TEST_F(RaidRecordsTest, MissingRaidSituationGivesItsDefaults) {
  Work::APIRaidQuestExecuteParam step;
  // Every member starts with a value unlike its default, so anything the decode leaves untouched
  // would show in the checks below.
  step.raidEventInfo = { true, 12, true, true, true, 3 };
  WorkParameter::getAPIRaidQuestExecuteParamFromCCDictionary(reply("{\"raidQuestId\":2}"), &step);
  EXPECT_FALSE(step.raidEventInfo.specialEncountFlg);
  EXPECT_EQ(0, step.raidEventInfo.appearsBossId);
  // The two defaults differ: 0 for the boss id, but -1 for the attribute.
  EXPECT_EQ(-1, step.raidEventInfo.appearsBossAttribute);
  EXPECT_FALSE(step.raidEventInfo.reliefRequestNotAttackFlg);

  Work::RaidEventInfo info;
  WorkParameter::getRaidEventInfoFromCCDictionary(reply("{\"reliefRequestFlg\":true,\"appearsBossAttribute\":2}"), &info);
  EXPECT_TRUE(info.reliefRequestFlg);
  EXPECT_EQ(0, info.appearsBossId) << "a missing boss id reads 0";
  EXPECT_EQ(2, info.appearsBossAttribute);
  // A null dictionary is accepted and resets the record, which still holds true and 2 from the
  // decode above.
  WorkParameter::getRaidEventInfoFromCCDictionary(nullptr, &info);
  EXPECT_FALSE(info.reliefRequestFlg);
  EXPECT_EQ(-1, info.appearsBossAttribute);
}

TEST_F(RaidRecordsTest, QuestStepCarriesTheCardsAndGiftsItGave) {
  Work::APIRaidQuestExecuteParam step;
  WorkParameter::getAPIRaidQuestExecuteParamFromCCDictionary(
      reply("{\"userCard\":{\"userCardId\":\"uc-8\",\"cardId\":12},\"userGift\":{\"giftId\":4,\"count\":2},"
            "\"userCardNewInformation\":{\"cardId\":12,\"limitBreakCount\":0},\"resultType\":\"BOSS\","
            "\"raidEventInfo\":{\"appearsBossId\":30,\"specialEncountFlg\":true},\"encountBossId\":30}"),
      &step);
  EXPECT_STREQ("uc-8", step.userCard.userCardId);
  // The reply's card has no warehouseFlg, and this one falls back to 0 and not to -1.
  EXPECT_EQ(0, step.userCard.warehouseFlg);
  EXPECT_EQ(2, step.userGift.count);
  // This 0 is written in the reply, so it is a value read and not a default.
  EXPECT_EQ(0, step.userCardNewInformation.limitBreakCount);
  EXPECT_STREQ("BOSS", step.resultType);
  EXPECT_EQ(30, step.raidEventInfo.appearsBossId);
  // Here raidEventInfo is present but lacks the attribute; the default applies field by field, not
  // just when the whole object is missing.
  EXPECT_EQ(-1, step.raidEventInfo.appearsBossAttribute);
}

// Walks down the nesting of a fight: turns hold actions, actions hold details, and details hold
// status changes. The turn-end actions are a separate list beside a turn's actions. Sizes are
// asserted before most of the deeper reads, so a short list stops the test at the level where it
// went wrong.
TEST_F(RaidRecordsTest, BossFightReadsTurnsActionsDetailsAndTurnEndsInOrder) {
  Work::APIRaidBossExecuteParam fight;
  WorkParameter::getAPIRaidBossExecuteParamFromCCDictionary(fixture("raid_boss_execute.json"), &fight);
  EXPECT_TRUE(fight.winFlg);
  EXPECT_EQ(-1, fight.nextQuestId);
  EXPECT_EQ(66, fight.raidBossBattleRewardList[0].rewardId);
  EXPECT_STREQ("みかん", fight.battleJoinUserList[0].userName);
  EXPECT_EQ(1, fight.subjugationPointCompRewardList[0].rewardTargetType);
  ASSERT_EQ(2u, fight.raidBossBattleTurnList.size());
  // The reference points into the fight's own list, so the fight must not be decoded again while
  // it is in use.
  const Work::RaidBossBattleTurn& turn = fight.raidBossBattleTurnList[0];
  ASSERT_EQ(2u, turn.raidBossBattleActionList.size());
  const Work::RaidBossBattleAction& attack = turn.raidBossBattleActionList[0];
  EXPECT_TRUE(attack.invocationSkill);
  EXPECT_FALSE(attack.invocationSupportSkill);
  ASSERT_EQ(2u, attack.raidBossBattleActionDetailList.size());
  EXPECT_EQ(-200, attack.raidBossBattleActionDetailList[0].addHitPoint);
  ASSERT_EQ(2u, attack.raidBossBattleActionDetailList[0].addStatusList.size());
  EXPECT_EQ(-1, attack.raidBossBattleActionDetailList[0].addStatusList[1].addTurnCount);
  EXPECT_TRUE(attack.raidBossBattleActionDetailList[1].addStatusList.empty()) << "nothing carried from the detail before";
  EXPECT_TRUE(turn.raidBossBattleActionList[1].enemy);
  ASSERT_EQ(1u, turn.raidBossBattleTurnEndActionList.size()) << "the turn-end list ends at its gap";
  EXPECT_EQ("uc-2", turn.raidBossBattleTurnEndActionList[0].userCardId);
  EXPECT_EQ(-10, turn.raidBossBattleTurnEndActionList[0].value);
  // A turn without actions still takes its place in the turn list, which keeps the later indexes
  // in step with the reply.
  EXPECT_TRUE(fight.raidBossBattleTurnList[1].raidBossBattleActionList.empty());
  EXPECT_STREQ("ATTRIBUTE",
               fight.raidBossBattleDeck.mainRaidBossBattleCardList[0].raidBossBattleCardBonusList[0].battleBonusType);
  EXPECT_EQ(40, fight.userRaidNovel.eventId);
  EXPECT_TRUE(fight.novelPlayFlg);
  EXPECT_EQ(0, fight.raidEventInfo.appearsBossId);
}

// Three replies whose lists hold partly filled elements. The first entry sets a flag that the
// second leaves out, which shows whether each element starts from its own defaults.
TEST_F(RaidRecordsTest, ListsOfQuestsBossesAndHistoryReadEveryElement) {
  Work::APIRaidQuestListParam quests;
  WorkParameter::getAPIRaidQuestListParamFromCCDictionary(
      reply("{\"raidQuestList\":[{\"raidQuestId\":1,\"openFlg\":true},{\"raidQuestId\":2}],"
            "\"userRaidNovelList\":[{\"userId\":1,\"storyType\":1,\"insertDatetime\":\"2020/01/01 00:00:00\"}]}"),
      &quests);
  ASSERT_EQ(2u, quests.raidQuestList.size());
  // The first quest has openFlg true and the second has none, so true here would mean a value
  // carried over.
  EXPECT_FALSE(quests.raidQuestList[1].openFlg);
  EXPECT_STREQ("2020/01/01 00:00:00", quests.userRaidNovelList[0].insertDatetime);

  Work::APIRaidBossListParam bosses;
  WorkParameter::getAPIRaidBossListParamFromCCDictionary(
      reply("{\"battleJoin\":{\"raidBattleId\":5,\"bossName\":\"竜\"},\"eventId\":3,"
            "\"battleReliefList\":[{\"newFlg\":true,\"bossLv\":20},{\"bossLv\":30}]}"),
      &bosses);
  EXPECT_STREQ("竜", bosses.battleJoin.bossName);
  ASSERT_EQ(2u, bosses.battleReliefList.size());
  EXPECT_FALSE(bosses.battleReliefList[1].newFlg);

  Work::APIRaidHistoryDetailParam detail;
  WorkParameter::getAPIRaidHistoryDetailParamFromCCDictionary(
      reply("{\"raidBattleHistoryDetailList\":[{\"damage\":900,\"attackUserName\":\"ゆず\",\"attackUserLv\":50}]}"),
      &detail);
  EXPECT_EQ(900, detail.raidBattleHistoryDetailList[0].damage);
  // The reply names the attacking user but gives no id, so the id reads -1 while the other fields
  // are filled.
  EXPECT_EQ(-1, detail.raidBattleHistoryDetailList[0].attackUserId);
}

}  // namespace
