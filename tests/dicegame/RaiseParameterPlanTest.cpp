// @file The raise screen's parameter block plan over master rows: which cells show, their places and locks, the enhance totals, and the header's experience gauge.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Work/DicegameWork/RaiseParameterPlan.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/dicegame/RaiseRows.h"
#include "tests/support/MasterRows.h"

namespace {

using Work::RaiseHeaderGauge;
using Work::RaiseParameterPlan;

// Builds small sets of master rows and checks what the parameter plan and the header gauge derive
// from them, without a layout or a scene. The fixture opens with empty tables, so each test
// inserts the steps, copy rows or levels it relies on before it calls build or of. Cells are
// compared first as a list of their top types, then one by one for pairing, lock and position. The
// request test needs no tables, since its values come from a callback.
constexpr int kEvent = 7;
constexpr int kCard = 900;

class RaiseParameterPlanTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MRaiseCardPoint>();
    testsupport::createMasterTable<MRaiseLevelDistributionCount>();
    testsupport::createMasterTable<MRaiseLevel>();
  }
  // Each row carries just the event, the card and its type; the plan tests look at whether a type
  // has a step, not at its points or values.
  static void steps(std::vector<int> types) {
    for (int type : types) {
      MRaiseCardPoint row;
      row.eventId = kEvent;
      row.cardId = kCard;
      row.raiseType = type;
      testsupport::insertRow(row);
    }
  }
  static void distribution(int level, int count) { dicetest::insertRaiseCopies(kEvent, kCard, level, count); }
  static void level(int raiseLevel, int raiseExp) { dicetest::insertRaiseLevel(raiseLevel, raiseExp); }
  static IUserRaiseCard card() {
    IUserRaiseCard row {};
    row.eventId = kEvent;
    row.cardId = kCard;
    row.offensePoint = 10;
    row.skill2RangePoint = 4;
    return row;
  }
  // Comparing this list with ASSERT_EQ also fixes the number of cells, so the indexed reads of
  // plan.cells that follow stay in range.
  static std::vector<int> topTypes(const RaiseParameterPlan& plan) {
    std::vector<int> types;
    for (const Work::RaiseParameterCellPlan& cell : plan.cells) types.push_back(cell.topType);
    return types;
  }
};

TEST_F(RaiseParameterPlanTest, CellsGoWithoutStepsOrTheirCopysRowAndLockBelowItsLevel) {
  steps({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
  distribution(1, 1);
  distribution(10, 2);
  struct Case {
    int raiseLevel;
    bool doubleSkillLocked;
  };
  // The copy of count 2 comes at level 10, so 9 and 10 are the two sides of the lock: 9 still
  // locks the double skill, 10 already opens it. The cell is present in both cases.
  for (const Case& test : { Case { 9, true }, Case { 10, false } }) {
    SCOPED_TRACE(test.raiseLevel);
    const RaiseParameterPlan plan = RaiseParameterPlan::build(card(), test.raiseLevel, 50.0f);
    // No row of count 3: both support skills are left out.
    ASSERT_EQ((std::vector<int> { 1, 2, 3, 5 }), topTypes(plan));
    EXPECT_FALSE(plan.cells[0].isDouble());
    EXPECT_EQ(4, plan.cells[2].bottomType);
    EXPECT_EQ(6, plan.cells[3].bottomType);
    EXPECT_FALSE(plan.cells[2].locked);
    EXPECT_EQ(test.doubleSkillLocked, plan.cells[3].locked);
    EXPECT_EQ(10, plan.cells[3].lockLevel);
    // Stacked from the top: 40 + 5 for a single cell, 80 + 5 for a double one.
    EXPECT_FLOAT_EQ(-45.0f, plan.cells[0].y);
    // Each y is the running sum down to that cell's lower edge: 45, then 45 + 45 = 90, then 90 +
    // 85 = 175, then 175 + 85 = 260.
    EXPECT_FLOAT_EQ(-90.0f, plan.cells[1].y);
    EXPECT_FLOAT_EQ(-175.0f, plan.cells[2].y);
    EXPECT_FLOAT_EQ(-260.0f, plan.cells[3].y);
    // The cells take 260 and the background adds 80, giving 340. The block height adds the third
    // argument of build and 45 instead: 260 + 50 + 45 = 355.
    EXPECT_FLOAT_EQ(340.0f, plan.backgroundHeight);
    EXPECT_FLOAT_EQ(-260.0f, plan.buttonRowY);
    EXPECT_FLOAT_EQ(355.0f, plan.blockHeight);
  }
}

TEST_F(RaiseParameterPlanTest, SupportSkillsNeedCountThreeAndACellNeedsItsFirstTypesSteps) {
  steps({ 2, 4, 7, 8, 9, 10 });
  // The single copy row has count 3 and level 20, so at raise level 25 both support skills show
  // unlocked.
  distribution(20, 3);
  const RaiseParameterPlan plan = RaiseParameterPlan::build(card(), 25, 0.0f);
  // Offense and the skill have no step of their first type; the double skill has no row of count 2.
  ASSERT_EQ((std::vector<int> { 2, 7, 9 }), topTypes(plan));
  EXPECT_FALSE(plan.cells[1].locked);
  EXPECT_FALSE(plan.cells[2].locked);

  // A zeroed card has event 0 and card 0, which match none of the inserted rows. With no cells
  // only the fixed parts remain: 80 for the background and 30 + 45 = 75 for the block.
  const RaiseParameterPlan none = RaiseParameterPlan::build(IUserRaiseCard {}, 1, 30.0f);
  EXPECT_TRUE(none.cells.empty());
  EXPECT_FLOAT_EQ(80.0f, none.backgroundHeight);
  EXPECT_FLOAT_EQ(75.0f, none.blockHeight);
}

TEST(RaiseEnhanceTotalsTest, EveryTypeGoesToItsOwnKeyAndTheAfterCardKeepsItsIds) {
  const Work::ApiRequestDicegameRaiseCardEnhance request =
      Work::raiseCardEnhanceRequest(kCard, [](int type) { return type * 100; });
  EXPECT_EQ(kCard, request.cardId);
  const std::vector<int> sent { request.offensePoint, request.defensePoint, request.skill1RangePoint,
                                request.skill1EffectPoint, request.skill2RangePoint, request.skill2EffectPoint,
                                request.supportSkill1RangePoint, request.supportSkill1EffectPoint,
                                request.supportSkill2RangePoint, request.supportSkill2EffectPoint };
  EXPECT_EQ((std::vector<int> { 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000 }), sent);

  // The points of this card are all zero, so the ones checked afterwards can only come from the
  // request, while the user and event ids must come from the card.
  IUserRaiseCard before {};
  before.userId = 3;
  before.eventId = kEvent;
  before.cardId = kCard;
  const IUserRaiseCard after = Work::raiseCardWithPoints(before, request);
  EXPECT_EQ(3, after.userId);
  EXPECT_EQ(kEvent, after.eventId);
  EXPECT_EQ(800, after.supportSkill1EffectPoint);
  EXPECT_EQ(900, after.supportSkill2RangePoint);
  EXPECT_EQ(1000, after.supportSkill2EffectPoint);
}

TEST_F(RaiseParameterPlanTest, TheGaugeRunsBetweenTwoLevelsAndIsFullAtTheTop) {
  // The experience of a row is the cost of reaching that level from the one before, not a running
  // total. The levels therefore begin at 0, 100 and 250 total experience.
  level(1, 0);
  level(2, 100);
  level(3, 150);
  struct Case {
    int raiseLevel;
    int totalExp;
    int level;
    int current;
    int max;
    bool atTop;
  };
  // The columns are the raise level and total experience given, then the expected gauge. In the
  // second row 130 - 100 = 30 is progress towards level 3, whose cost of 150 is the maximum.
  const Case cases[] = {
    { 0, 40, 1, 40, 100, false },   // level 0 counts as 1
    { 2, 130, 2, 30, 150, false },  // 100 reached of 100 .. 250
    { 3, 250, 3, 150, 150, true },  // the top: its own experience both ways
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.raiseLevel);
    const RaiseHeaderGauge gauge = RaiseHeaderGauge::of(test.raiseLevel, test.totalExp);
    EXPECT_EQ(test.level, gauge.level);
    EXPECT_EQ(3, gauge.maxLevel);
    EXPECT_EQ(test.current, gauge.current);
    EXPECT_EQ(test.max, gauge.max);
    EXPECT_EQ(test.atTop, gauge.atTop());
  }
}

}  // namespace
