// @file The raid quest walk's decisions over the records: what an answer brought, the records and gauges after it, the next status, the scenery, the guide's lines and auto play.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/scene/raid/RaidQuestRules.h"
#include "Classes/core/ZelvothTime.h"

namespace raidtest {
namespace {

using namespace RaidQuestRules;

// Checks the decision functions of RaidQuestRules with hand-made records, without a scene or a
// server. Small builders make a server answer, a quest record and a step result; the tests pass
// them to the functions and compare the returned values. An answer becomes a result, and that
// result decides the next status, the guide's situation and the scenery. The tests share no state
// and can run in any order. The builders' fixed figures are part of the expected numbers, so a
// change to one reaches several tests.
Work::APIRaidQuestExecuteParam stepOf(const char* type, int rewardType = 0) {
  Work::APIRaidQuestExecuteParam step;
  std::strcpy(step.resultType, type);
  step.getRewardType = rewardType;
  step.getRewardId = 7001;
  step.getRewardCount = 12;
  return step;
}

// Sets the vital and its cost by argument and the rest to fixed figures. Experience 40 with 6 per
// step and 90 for the next level gives the 46 and 90 of the gauge test.
Data::RaidQuestData questWith(int vital, int cost) {
  Data::RaidQuestData quest;
  quest.vital = vital;
  quest.vitalCost = cost;
  quest.maxVital = 60;
  quest.exp = 40;
  quest.nextLevelExp = 90;
  quest.expPerStep = 6;
  quest.raidPoint = 3;
  return quest;
}

// Fields without an argument keep their defaults. A drop of 0 means no drop.
RaidQuestResultData resultWith(int drop, bool levelUp, bool fever, bool boss) {
  RaidQuestResultData result;
  result.dropKind = drop;
  result.levelUp = levelUp;
  result.feverStarted = fever;
  result.boss = boss;
  return result;
}

TEST(RaidQuestRulesTest, RewardTypesGiveTheirDropKindsAndCountsACardByItsId) {
  struct Case {
    int rewardType;
    int kind;
    int count;
  };
  // Columns are reward type, drop kind and count. Type 2 is the card: its count is the reward id
  // 7001 instead of 12. Type 3 gives no drop kind, yet its count is still taken over.
  const Case cases[] = { { 2, 5, 7001 }, { 11, 3, 12 }, { 14, 4, 12 }, { 15, 1, 12 }, { 16, 2, 12 }, { 3, 0, 12 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardType);
    const RaidQuestResultData result = resultOfStep(stepOf("CARD_REWARD", c.rewardType), nullptr);
    EXPECT_EQ(c.kind, result.dropKind);
    EXPECT_EQ(c.count, result.count);
    EXPECT_EQ(c.kind == 5 ? 7001 : 0, result.cardId);
  }
  // A plain step keeps the record's defaults, and another type's reward fields are not read.
  const RaidQuestResultData plain = resultOfStep(stepOf("NORMAL", 2), nullptr);
  EXPECT_EQ(0, plain.dropKind);
  EXPECT_EQ(10, plain.count);
  EXPECT_FALSE(plain.levelUp || plain.boss || plain.feverStarted);
}

TEST(RaidQuestRulesTest, ABossIsRareOnlyAboveRarityOneAndNeedsItsMasterRowForThat) {
  Work::APIRaidQuestExecuteParam step = stepOf("BOSS");
  step.encountBossId = 101;
  // Fever can start in the same step that finds a boss, so both flags are expected together.
  step.feverModeOccurrenceFlg = true;
  MRaidBoss boss;
  for (int rarity : { 0, 1, 2, 3 }) {
    boss.rarityType = rarity;
    const RaidQuestResultData result = resultOfStep(step, &boss);
    EXPECT_TRUE(result.boss);
    EXPECT_EQ(101, result.bossId);
    EXPECT_TRUE(result.feverStarted);
    EXPECT_EQ(rarity > 1, result.rareBoss) << rarity;
  }
  // Without the master row there is no rarity to read; the boss then counts as not rare, and the
  // null pointer is accepted.
  EXPECT_FALSE(resultOfStep(step, nullptr).rareBoss);
  EXPECT_TRUE(resultOfStep(stepOf("LEVEL_UP"), nullptr).levelUp);
}

TEST(RaidQuestRulesTest, TheRecordAfterAStepTakesTheAnswersAndThePlayersFigures) {
  const Data::RaidQuestData previous = questWith(30, 5);
  Work::APIRaidQuestExecuteParam step = stepOf("NORMAL");
  std::strcpy(step.feverModeEndDatetime, "2026/12/31 12:00:00");
  step.maxVital = 70;
  step.decreaseVital = 8;
  step.addExp = 9;
  step.raidPoint = 4;
  step.pvpOffensePoint = 2;
  // Filled by position: battle points 3, vital 22, experience 41, next level 95, coins 500, bond
  // points 17, cards 8 of 20.
  PlayerFigures player { 3, 22, 41, 95, 500, 17, 8, 20 };
  Data::RaidQuestData after = recordAfterStep(previous, step, player);
  // The expected time goes through the same JST parser, so the check does not depend on the
  // machine's time zone.
  EXPECT_EQ(static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST("2026/12/31 12:00:00")), after.feverEndTime);
  EXPECT_EQ(70, after.maxVital);
  EXPECT_EQ(8, after.vitalCost);
  EXPECT_EQ(9, after.expPerStep);
  EXPECT_EQ(4, after.raidPoint);
  // On a plain step the battle points are the player's 3, and the answer's 2 is not used.
  EXPECT_EQ(3, after.battlePoint);
  // The vital is the player's figure as it stands, not the previous 30 less the cost of 8.
  EXPECT_EQ(22, after.vital);
  EXPECT_EQ(41, after.exp);
  EXPECT_EQ(95, after.nextLevelExp);
  EXPECT_EQ(500, after.coin);
  EXPECT_EQ(17, after.bondPoint);
  EXPECT_EQ(8, after.cardCount);
  EXPECT_EQ(20, after.maxCardCount);

  // A level up fills the battle points, a battle-point drop takes the answer's; the raid points
  // are the answer's either way.
  EXPECT_EQ(5, recordAfterStep(previous, stepOf("LEVEL_UP"), player).battlePoint);
  // Reward type 16 is the battle-point drop, so the answer's 4 wins over the player's 3.
  Work::APIRaidQuestExecuteParam bp = stepOf("CARD_REWARD", 16);
  bp.pvpOffensePoint = 4;
  bp.raidPoint = 1;
  EXPECT_EQ(4, recordAfterStep(previous, bp, player).battlePoint);
  EXPECT_EQ(1, recordAfterStep(previous, bp, player).raidPoint);
}

TEST(RaidQuestRulesTest, GaugesRunFromThePreviousRecordAndFillTheExpGaugeOnALevelUp) {
  const Data::RaidQuestData previous = questWith(30, 5);
  const Gauges target = gaugeTargets(previous, false);
  // 30 less the cost of 5. The targets come from the previous record alone, so the gauges can move
  // before the new record is taken over.
  EXPECT_EQ(25, target.vital);
  EXPECT_EQ(60, target.maxVital);
  EXPECT_EQ(46, target.exp);
  EXPECT_EQ(90, target.nextLevelExp);
  EXPECT_EQ(3, target.raidPoint);
  // On a level up the experience gauge runs to its end at 90 instead of to 46.
  EXPECT_EQ(90, gaugeTargets(previous, true).exp);
  EXPECT_EQ(30, gaugesOf(previous).vital);
}

TEST(RaidQuestRulesTest, ThePlainStepWaitsForATapAndEverythingElseGoesThroughTheGuide) {
  struct Case {
    RaidQuestResultData result;
    Status afterStep;
    Situation situation;
    Status afterMessage;
    Status afterFever;
  };
  // Columns follow the struct: the result, the status after the step, the guide's situation, the
  // status after the message and the status after the fever. Where several things happen in one
  // step, fever comes before the boss and so does a level up; the boss then follows by way of
  // kStatusRaid in the last column.
  const Case cases[] = {
    { resultWith(0, false, false, false), kStatusTapWait, kSituationOutOfPoints, kStatusNotQuestPoint, kStatusTapWait },
    { resultWith(1, false, false, false), kStatusMessageWait, kSituationPointDrop, kStatusDropItem, kStatusMessageWait },
    { resultWith(2, false, false, false), kStatusMessageWait, kSituationPointDrop, kStatusDropItem, kStatusMessageWait },
    { resultWith(3, false, false, false), kStatusMessageWait, kSituationItemDrop, kStatusDropItem, kStatusMessageWait },
    { resultWith(5, false, false, false), kStatusMessageWait, kSituationItemDrop, kStatusDropItem, kStatusMessageWait },
    { resultWith(0, true, false, false), kStatusMessageWait, kSituationLevelUp, kStatusLevelup, kStatusMessageWait },
    { resultWith(0, false, false, true), kStatusMessageWait, kSituationBoss, kStatusRaid, kStatusRaid },
    // During fever the presentation comes first; a boss then only appears.
    { resultWith(0, false, true, true), kStatusFever, kSituationFever, kStatusFever, kStatusRaid },
    { resultWith(0, true, false, true), kStatusMessageWait, kSituationLevelUp, kStatusLevelup, kStatusRaid },
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    EXPECT_EQ(c.afterStep, statusAfterStep(c.result));
    EXPECT_EQ(c.situation, situationOf(c.result));
    EXPECT_EQ(c.afterMessage, statusAfterMessage(c.result));
    EXPECT_EQ(c.afterFever, statusAfterFever(c.result));
  }
  // The level-up popup leads to a boss found in the same step.
  EXPECT_EQ(kStatusRaid, statusAfterLevelup(resultWith(0, true, false, true)));
  EXPECT_EQ(kStatusTapWait, statusAfterLevelup(resultWith(0, true, false, false)));
}

TEST(RaidQuestRulesTest, TheSceneryStepsOnceThenDashesWhileHeld) {
  const Data::RaidQuestData walking = questWith(30, 5);
  const RaidQuestResultData plain = resultWith(0, false, false, false);
  struct Case {
    Scenery before;
    bool holding;
    int holdCount;
    Scenery after;
  };
  // Columns are the scenery before, whether the button is held, the hold count and the scenery
  // after. The first held step (count 1) is still a single step and the second turns into a dash.
  // Letting go during a dash leads to idle.
  const Case cases[] = {
    { kSceneryIdle, false, 0, kSceneryOneStep }, { kSceneryIdle, true, 1, kSceneryOneStep },
    { kSceneryOneStep, true, 2, kSceneryDash },  { kSceneryDash, true, 3, kSceneryDash },
    { kSceneryDash, false, 0, kSceneryIdle },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.after, sceneryAfterStep(walking, plain, true, c.before, c.holding, c.holdCount))
        << c.before << " " << c.holding << " " << c.holdCount;
  }
  // Anything but a plain step takes one step; a boss stands still.
  EXPECT_EQ(kSceneryOneStep, sceneryAfterStep(walking, resultWith(3, false, false, false), false, kSceneryDash, true, 4));
  EXPECT_EQ(kSceneryOneStep, sceneryAfterStep(walking, resultWith(0, false, true, false), true, kSceneryIdle, false, 0));
  EXPECT_EQ(kSceneryIdle, sceneryAfterStep(walking, resultWith(0, false, false, true), false, kSceneryDash, true, 4));
  // Out of points: a dash stops.
  const Data::RaidQuestData spent = questWith(4, 5);
  // A vital of 4 does not cover the cost of 5, while exactly 5 still does.
  EXPECT_TRUE(isOutOfPointsStep(spent, plain));
  EXPECT_FALSE(isOutOfPointsStep(questWith(5, 5), plain));
  EXPECT_EQ(kSceneryIdle, sceneryAfterStep(spent, plain, true, kSceneryDash, true, 4));
}

TEST(RaidQuestRulesTest, TheQuestPointDropShowsTheRiseFromWhereItReallyStarted) {
  // Capped at the maximum, the previous vital is where it started.
  EXPECT_EQ(50, questPointBefore(50, 25, 60, 60));
  // Exactly at the maximum it is not capped.
  EXPECT_EQ(35, questPointBefore(35, 25, 60, 60));
  // 35 - 25 = 10 and not the previous 15: the step itself had cost points before the drop was
  // added.
  EXPECT_EQ(10, questPointBefore(15, 25, 60, 35));
  EXPECT_TRUE(isCardBoxFull(20, 20));
  EXPECT_FALSE(isCardBoxFull(19, 20));
}

TEST(RaidQuestRulesTest, TheGuidesLineIsPickedFromTheRowsAndBlankWithoutOne) {
  // An empty or null text becomes one full-width space, so the guide never gets an empty line.
  EXPECT_EQ("\u3000", guideText(""));
  EXPECT_EQ("\u3000", guideText(nullptr));
  // The rows hold a backslash followed by an n, which becomes a real line break. A backslash
  // before another letter stays, as the next check shows.
  EXPECT_EQ("上\n下\n", guideText("上\\n下\\n"));
  EXPECT_EQ("a\\b", guideText("a\\b"));

  // With no rows there is nothing to pick from, and a remainder by zero must not be taken. The
  // defaults come back instead: blank text, face 2, voice 0 and empty names.
  const RaidQuestMessageData blank = messageFrom({}, 5);
  EXPECT_STREQ("\u3000", blank.text);
  EXPECT_EQ(2, blank.faceId);
  EXPECT_STREQ("", blank.actionName);
  EXPECT_STREQ("", blank.emotionName);
  EXPECT_EQ(0, blank.voiceId);

  // Each row has its own face and voice number, so the checks can tell which one was picked. Only
  // row 1 gets a text and an action.
  std::vector<MRaidVoice> rows(3);
  for (int i = 0; i < 3; ++i) {
    rows[i].faceType = 10 + i;
    rows[i].voiceId = 100 + i;
    std::strcpy(rows[i].actionType, i == 1 ? "nod" : "");
    std::strcpy(rows[i].emotionType, "joy");
  }
  std::strcpy(rows[1].serif, "よし\\nいくぞ");
  const RaidQuestMessageData picked = messageFrom(rows, 7);  // 7 % 3
  EXPECT_STREQ("よし\nいくぞ", picked.text);
  EXPECT_EQ(11, picked.faceId);
  EXPECT_EQ(101, picked.voiceId);
  EXPECT_STREQ("nod", picked.actionName);
  EXPECT_STREQ("joy", picked.emotionName);
  // 3 % 3 = 0 picks row 0, which has no text and so gives the blank line.
  EXPECT_STREQ("\u3000", messageFrom(rows, 3).text);
}

TEST(RaidQuestRulesTest, AutoPlayIsKeptOnlyForTheStoredEventWithTheCharacterReady) {
  // Only this combination keeps auto play. Each line below changes a single argument, the event id
  // or one of the two flags, and each change alone is enough to turn it off.
  EXPECT_TRUE(autoPlayOnEnter(501, 501, true, true));
  EXPECT_FALSE(autoPlayOnEnter(500, 501, true, true));
  EXPECT_FALSE(autoPlayOnEnter(501, 501, true, false));
  EXPECT_FALSE(autoPlayOnEnter(501, 501, false, true));
}

}  // namespace
}  // namespace raidtest
