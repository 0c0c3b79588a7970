// @file The dice header's experience gauge without a scene: the shown level and need, the one-point and one-seventh counting, the carry into the next levels, the largest level and a missing level row.
#include <gtest/gtest.h>

#include <map>

#include "Classes/ccb/parts/dice/DiceExpGauge.h"
#include "engine/base/CCLog.h"

namespace {

// Level n needs 10·n; the experience up to level n is the sum of the needs of levels 2 to n.
class DiceExpGaugeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogRecorder::getInstance()->setEcho(false);
    engine::LogRecorder::getInstance()->clear();
    for (int level = 1; level <= 5; ++level) m_needs[level] = 10 * level;
  }
  void TearDown() override { engine::LogRecorder::getInstance()->setEcho(true); }

  DiceExpGauge makeGauge() {
    DiceExpGauge gauge(
        [this](int level, int* raiseExp) {
          const auto it = m_needs.find(level);
          if (it == m_needs.end()) return false;
          *raiseExp = it->second;
          return true;
        },
        [this](int level) {
          int total = 0;
          for (int l = 2; l <= level; ++l) total += m_needs[l];
          return total;
        });
    gauge.setMaxLevel(5);
    return gauge;
  }

  // Ticks until the count ends; the number of frames and level-ups it took.
  static int run(DiceExpGauge& gauge, int* levelUps) {
    int frames = 0;
    *levelUps = 0;
    while (gauge.counting() && frames < 1000) {
      const DiceExpGauge::Frame frame = gauge.tick();
      *levelUps += frame.levelUps;
      ++frames;
    }
    return frames;
  }

  std::map<int, int> m_needs;
};

TEST_F(DiceExpGaugeTest, ShowsTheExperienceInsideTheLevel) {
  DiceExpGauge gauge = makeGauge();
  EXPECT_FALSE(gauge.setLevelAndExp(2, 25));  // first level shown: no level-up
  EXPECT_EQ(gauge.need(), 30);
  EXPECT_EQ(gauge.gauge(), 5);
  EXPECT_TRUE(gauge.setLevelAndExp(3, 55));
  EXPECT_FALSE(gauge.setLevelAndExp(3, 56));
}

TEST_F(DiceExpGaugeTest, ASmallGainCountsOnePointAFrame) {
  DiceExpGauge gauge = makeGauge();
  gauge.setLevelAndExp(2, 20);
  ASSERT_TRUE(gauge.updateTotal(27));
  EXPECT_EQ(gauge.step(), 1);
  int levelUps = 0;
  EXPECT_EQ(run(gauge, &levelUps), 7);
  EXPECT_EQ(levelUps, 0);
  EXPECT_EQ(gauge.gauge(), 7);
  EXPECT_EQ(gauge.total(), 27);
}

TEST_F(DiceExpGaugeTest, ALargerGainCountsASeventhAFrameAndLandsExactly) {
  DiceExpGauge gauge = makeGauge();
  gauge.setLevelAndExp(2, 20);
  ASSERT_TRUE(gauge.addExp(20));
  EXPECT_EQ(gauge.step(), 2);
  int levelUps = 0;
  EXPECT_EQ(run(gauge, &levelUps), 10);
  EXPECT_EQ(gauge.gauge(), 20);
  EXPECT_EQ(gauge.level(), 2);
}

TEST_F(DiceExpGaugeTest, AGainCarriesIntoTheNextLevels) {
  DiceExpGauge gauge = makeGauge();
  gauge.setLevelAndExp(2, 20);  // 0 of 30
  ASSERT_TRUE(gauge.addExp(30 + 40 + 5));
  int levelUps = 0;
  run(gauge, &levelUps);
  EXPECT_EQ(levelUps, 2);
  EXPECT_EQ(gauge.level(), 4);
  EXPECT_EQ(gauge.need(), 50);
  EXPECT_EQ(gauge.gauge(), 5);
  EXPECT_EQ(gauge.total(), 95);
}

TEST_F(DiceExpGaugeTest, FillingTheLevelExactlyRaisesIt) {
  DiceExpGauge gauge = makeGauge();
  gauge.setLevelAndExp(2, 45);  // 25 of 30
  ASSERT_TRUE(gauge.addExp(5));
  int levelUps = 0;
  run(gauge, &levelUps);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(gauge.level(), 3);
  EXPECT_EQ(gauge.gauge(), 0);
}

TEST_F(DiceExpGaugeTest, TheLargestLevelIsFullAndNeverCounts) {
  DiceExpGauge gauge = makeGauge();
  gauge.setLevelAndExp(5, 500);
  EXPECT_EQ(gauge.need(), 50);
  EXPECT_EQ(gauge.gauge(), 50);
  EXPECT_FALSE(gauge.updateTotal(600));
  EXPECT_FALSE(gauge.counting());

  // Reaching the largest level while counting leaves the gauge full.
  gauge.setLevelAndExp(4, 90);  // 0 of 50
  ASSERT_TRUE(gauge.addExp(200));
  int levelUps = 0;
  run(gauge, &levelUps);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(gauge.level(), 5);
  EXPECT_EQ(gauge.gauge(), 50);
}

TEST_F(DiceExpGaugeTest, AnEqualTotalEndsAtOnce) {
  DiceExpGauge gauge = makeGauge();
  gauge.setLevelAndExp(2, 25);
  EXPECT_FALSE(gauge.updateTotal(25));
  EXPECT_FALSE(gauge.counting());
}

TEST_F(DiceExpGaugeTest, AMissingNextLevelRowLogsItsAssertion) {
  m_needs.erase(4);
  DiceExpGauge gauge = makeGauge();
  gauge.setLevelAndExp(3, 50);
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining(
                "次の育成カードレベルデータがありません。 raiseCardLevel_ = 3"),
            1u);
  EXPECT_EQ(gauge.need(), 0);
  // Nothing can fill: the count ends without a level-up.
  ASSERT_TRUE(gauge.addExp(10));
  int levelUps = 0;
  EXPECT_LT(run(gauge, &levelUps), 1000);
  EXPECT_EQ(levelUps, 0);
}

}  // namespace
