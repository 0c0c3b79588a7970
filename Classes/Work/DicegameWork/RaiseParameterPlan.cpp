// @file The raise screen's parameter block plan, its enhance totals and the header's gauge.
#include "Classes/Work/DicegameWork/RaiseParameterPlan.h"

#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/work/DicegameDataWork.h"

namespace Work {

namespace {

// Turns a raise card's master rows into the layout of its parameter block, and a level with its
// total experience into the numbers of the header's gauge. The build walks a fixed table of cell
// kinds from top to bottom, drops the kinds the card has no rows for and stacks the rest by a
// running offset, from which the block's own sizes follow. Nothing is kept between calls: each
// result is a plain value computed from the arguments and the master data.
struct CellKind {
  int topType;
  int bottomType;
  unsigned distributionCount;  // 0: open from the start
};

// In the block's order from the top.
constexpr CellKind kCellKinds[] = {
  { 1, 0, 0 }, { 2, 0, 0 }, { 3, 4, 0 }, { 5, 6, 2 }, { 7, 8, 3 }, { 9, 10, 3 },
};

}  // namespace

RaiseParameterPlan RaiseParameterPlan::build(const IUserRaiseCard& card, int raiseLevel, float buttonRowHeight) {
  Data::DicegameDataWork dice;
  const unsigned event = static_cast<unsigned>(card.eventId);
  const unsigned cardId = static_cast<unsigned>(card.cardId);
  RaiseParameterPlan plan;
  float y = 0.0f;
  for (const CellKind& kind : kCellKinds) {
    if (!dice.isExistRaiseType(event, cardId, static_cast<unsigned>(kind.topType))) continue;
    RaiseParameterCellPlan cell;
    cell.topType = kind.topType;
    cell.bottomType = kind.bottomType;
    if (kind.distributionCount != 0) {
      MRaiseLevelDistributionCount row;
      // Leaving here, before `y` moves, means a dropped cell leaves no hole and the next one takes
      // its place.
      if (!dice.getMRaiseLevelDistributionCountFromCount(event, cardId, kind.distributionCount, &row)) continue;
      // A level equal to the row's already opens the cell. `lockLevel` is filled in for an open
      // cell too, so `locked` is what tells the state.
      cell.locked = raiseLevel < row.raiseLevel;
      cell.lockLevel = row.raiseLevel;
    }
    // The offset moves before it is stored, so `y` includes the cell's own height and gap: two
    // single cells lie at -45 and -90, a double one after them at -175. With all six cells the
    // last is at -430, which makes the background 510 high.
    y -= (cell.isDouble() ? kDoubleHeight : kSingleHeight) + kCellGap;
    cell.y = y;
    plan.cells.push_back(cell);
  }
  plan.backgroundHeight = kBackgroundExtra - y;
  plan.buttonRowY = y;
  plan.blockHeight = -y + buttonRowHeight + kBlockExtra;
  return plan;
}

IUserRaiseCard raiseCardWithPoints(const IUserRaiseCard& card, const ApiRequestDicegameRaiseCardEnhance& points) {
  IUserRaiseCard after = card;
  after.offensePoint = points.offensePoint;
  after.defensePoint = points.defensePoint;
  after.skill1RangePoint = points.skill1RangePoint;
  after.skill1EffectPoint = points.skill1EffectPoint;
  after.skill2RangePoint = points.skill2RangePoint;
  after.skill2EffectPoint = points.skill2EffectPoint;
  after.supportSkill1RangePoint = points.supportSkill1RangePoint;
  after.supportSkill1EffectPoint = points.supportSkill1EffectPoint;
  after.supportSkill2RangePoint = points.supportSkill2RangePoint;
  after.supportSkill2EffectPoint = points.supportSkill2EffectPoint;
  return after;
}

RaiseHeaderGauge RaiseHeaderGauge::of(int raiseLevel, int totalRaiseExp) {
  Data::DicegameDataWork dice;
  RaiseHeaderGauge gauge;
  gauge.level = raiseLevel <= 0 ? 1 : raiseLevel;
  gauge.maxLevel = static_cast<int>(dice.getRaiseLevelMax());
  const int lo = DicegameWork::getTotalExpForMRaiseCardLevel(gauge.level);
  const int hi = DicegameWork::getTotalExpForMRaiseCardLevel(gauge.level + 1);
  // Equal bounds leave no span to fill, so the gauge shows the top level's experience on both
  // sides. Otherwise it counts from the level's own bound: with bounds 100 and 250, a total of 180
  // gives 80 of 150.
  if (lo == hi) {
    MRaiseLevel top;
    const int topExp = dice.getMRaiseLevel(static_cast<unsigned>(gauge.maxLevel), &top) ? top.raiseExp : 0;
    gauge.current = topExp;
    gauge.max = topExp;
    return gauge;
  }
  gauge.current = totalRaiseExp - lo;
  gauge.max = hi - lo;
  return gauge;
}

}  // namespace Work
