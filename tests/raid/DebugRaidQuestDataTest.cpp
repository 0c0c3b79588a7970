// @file The debug raid tool's step generator: the cost, the three rates, the five drops and their caps, the boss, fever and the level up.
#include <gtest/gtest.h>

#include "Classes/Work/DebugRaidQuestData.h"
#include "engine/platform/Random.h"

namespace raidtest {
namespace {

// An arbitrary clock reading. The generator takes the time as an argument, so fever can be placed
// before or after it without a real clock.
constexpr long kNow = 1000000;

// The random source is one shared instance. Resetting it on both sides of a test keeps a script or
// seed from reaching the next one.
class DebugRaidQuestDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::getInstance()->reset(); }
  void TearDown() override { engine::Random::getInstance()->reset(); }

  // A record in mid-level: 50 vital pays for two steps of 18 (50, 32, 14), and 5 exp of the 100
  // needed stays far from a level up unless a test raises exp.
  static Data::RaidQuestData quest() {
    Data::RaidQuestData record;
    record.vital = 50;
    record.maxVital = 60;
    record.vitalCost = 18;
    record.expPerStep = 5;
    record.exp = 0;
    record.nextLevelExp = 100;
    record.cardCount = 3;
    record.maxCardCount = 10;
    record.feverEndTime = kNow + 1;  // fever runs: no fever draw
    return record;
  }
  // One step with the draws scripted: the rate draw, then the drop draw when one is taken.
  static RaidQuestResultData step(Data::RaidQuestData* record, std::vector<double> draws) {
    // A draw the previous step did not use would otherwise be read first by this one.
    engine::Random::getInstance()->clearScript();
    engine::Random::getInstance()->script(draws);
    RaidQuestResultData result;
    // A non-fatal check, because the fatal gtest macros cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(DebugRaidQuestData().generateResult(kNow, record, &result));
    return result;
  }
};

TEST_F(DebugRaidQuestDataTest, AStepTakesTheCostAndGivesExpAndCoinsAndNothingBelowTheCost) {
  Data::RaidQuestData record = quest();
  step(&record, { 0 });
  EXPECT_EQ(32, record.vital);
  EXPECT_EQ(5, record.exp);
  EXPECT_EQ(10, record.coin);

  // One below the cost of 18: the step is refused and the record must stay as it was.
  record.vital = 17;
  const Data::RaidQuestData before = record;
  RaidQuestResultData result;
  // A stale value, to show that the result is cleared even when the step is refused.
  result.dropKind = 3;
  EXPECT_FALSE(DebugRaidQuestData().generateResult(kNow, &record, &result));
  EXPECT_EQ(before.vital, record.vital);
  EXPECT_EQ(before.coin, record.coin);
  EXPECT_EQ(0, result.dropKind);
}

TEST_F(DebugRaidQuestDataTest, TheRateDrawFallsIntoNothingDropOrBossAtItsBounds) {
  struct Case {
    double draw;
    bool drop;
    bool boss;
  };
  // Both ends of each band: 0 to 32 gives nothing, 33 to 65 a drop, 66 to 99 a boss.
  for (const Case& c : { Case { 0, false, false }, Case { 32, false, false }, Case { 33, true, false },
                         Case { 65, true, false }, Case { 66, false, true }, Case { 99, false, true } }) {
    Data::RaidQuestData record = quest();
    // The 2 is the drop draw, which matters just for 33 and 65; the other cases leave it unread.
    const RaidQuestResultData result = step(&record, { c.draw, 2 });
    EXPECT_EQ(c.drop, result.hasDrop()) << c.draw;
    EXPECT_EQ(c.boss, result.boss) << c.draw;
    if (c.boss) {
      EXPECT_EQ(101, result.bossId);
    }
  }
}

TEST_F(DebugRaidQuestDataTest, AFixedSeedGivesTheRatesAndAFeverRateOfOneInFive) {
  engine::Random::getInstance()->seed(77);
  int nothing = 0, drops = 0, bosses = 0, fevers = 0;
  constexpr int kSteps = 4000;
  for (int i = 0; i < kSteps; ++i) {
    // A fresh record for each step, since a reused one would run out of vital after two steps and
    // keep a fever once started.
    Data::RaidQuestData record = quest();
    // An end in the past lets the fever draw take place, unlike in the other tests.
    record.feverEndTime = 0;
    RaidQuestResultData result;
    ASSERT_TRUE(DebugRaidQuestData().generateResult(kNow, &record, &result));
    nothing += !result.hasDrop() && !result.boss;
    drops += result.hasDrop();
    bosses += result.boss;
    if (result.feverStarted) {
      ++fevers;
      EXPECT_EQ(kNow + 600, record.feverEndTime);
    }
  }
  // The margin of 0.03 is 120 steps of 4000, so the check holds the rates without depending on
  // exact counts.
  EXPECT_NEAR(0.33, nothing / double(kSteps), 0.03);
  EXPECT_NEAR(0.33, drops / double(kSteps), 0.03);
  EXPECT_NEAR(0.34, bosses / double(kSteps), 0.03);
  EXPECT_NEAR(0.20, fevers / double(kSteps), 0.03);
}

TEST_F(DebugRaidQuestDataTest, TheFiveDropsKeepTheirCaps) {
  struct Case {
    double pick;
    int kind;
    int count;
  };
  const Case cases[] = { { 0, 1, 25 }, { 1, 2, 1 }, { 2, 3, 100 }, { 3, 4, 3 }, { 4, 5, 1 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    Data::RaidQuestData record = quest();
    // Battle points and cards start at their caps, so kinds 2 and 5 have no room.
    record.battlePoint = 5;
    record.cardCount = 10;
    const RaidQuestResultData result = step(&record, { 40, c.pick });
    EXPECT_EQ(c.kind, result.dropKind);
    // The count reports what was dropped, even where the cap lets none of it into the record.
    EXPECT_EQ(c.count, result.count);
    // 50 - 18 + 25 passes the cap of 60 only from 36 up: here it stays below.
    if (c.kind == 1) {
      EXPECT_EQ(57, record.vital);
    }
    if (c.kind == 2) {
      EXPECT_EQ(5, record.battlePoint);
    }
    if (c.kind == 3) {
      // 10 coins from the step itself plus the 100 dropped.
      EXPECT_EQ(110, record.coin);
    }
    if (c.kind == 4) {
      EXPECT_EQ(3, record.bondPoint);
    }
    if (c.kind == 5) {
      EXPECT_EQ(10, record.cardCount);
    }
  }
  Data::RaidQuestData full = quest();
  full.vital = 60;
  // 60 - 18 + 25 = 67, cut to the maximum of 60.
  step(&full, { 40, 0 });
  EXPECT_EQ(60, full.vital);
  Data::RaidQuestData room = quest();
  step(&room, { 40, 4 });
  EXPECT_EQ(4, room.cardCount);
}

TEST_F(DebugRaidQuestDataTest, ALevelUpRaisesTheLimitsAndRefillsVital) {
  Data::RaidQuestData record = quest();
  // 97 + 5 = 102 reaches the 100 needed, and the 2 left over carries into the new level.
  record.exp = 97;
  const RaidQuestResultData result = step(&record, { 0 });
  EXPECT_TRUE(result.levelUp);
  EXPECT_EQ(2, record.exp);
  EXPECT_EQ(110, record.nextLevelExp);
  EXPECT_EQ(11, record.maxCardCount);
  EXPECT_EQ(61, record.maxVital);
  // The refill goes to the raised maximum and replaces the 32 left after the cost.
  EXPECT_EQ(61, record.vital);
  EXPECT_EQ(2, record.reserved17);
  // No fever starts while one runs.
  EXPECT_FALSE(result.feverStarted);
  EXPECT_EQ(kNow + 1, record.feverEndTime);
}

}  // namespace
}  // namespace raidtest
