// @file What the raise screen's parameter block shows of a raise card: which cells, in which order and place, which of them are locked, and the totals it sends.
#pragma once

#include <vector>

#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "data/user/IUserRaiseCard.h"

namespace Work {

// One cell of the block: a single row (offense, defense) or a skill's range over its power.
struct RaiseParameterCellPlan {
  int topType { 0 };
  int bottomType { 0 };  // 0 for a single cell
  bool locked { false };
  int lockLevel { 0 };  // the raise level that opens a locked cell
  float y { 0.0f };  // the cell's place below the block's top (negative downward)
  bool isDouble() const { return bottomType != 0; }
};

// Built from the master rows of the card's event. GL thread only.
struct RaiseParameterPlan {
  static constexpr float kSingleHeight = 40.0f;
  static constexpr float kDoubleHeight = 80.0f;
  static constexpr float kCellGap = 5.0f;
  static constexpr float kBackgroundExtra = 80.0f;
  static constexpr float kBlockExtra = 45.0f;

  std::vector<RaiseParameterCellPlan> cells;
  float backgroundHeight { kBackgroundExtra };
  float buttonRowY { 0.0f };
  float blockHeight { kBlockExtra };

  // The cells in the order offense, defense, skill, double skill, support skill 1 and 2; a cell
  // goes when its first type has no step, the double skill without a row of distribution count
  // 2, the support skills without one of count 3. Such a cell is locked while `raiseLevel` is
  // below that row's level. `buttonRowHeight`: the height of the block's button row.
  static RaiseParameterPlan build(const IUserRaiseCard& card, int raiseLevel, float buttonRowHeight);
};

// The enhance request of a card: its id and, for each raise type 1 to 10, `pointOf(type)`.
template <typename PointOf>
ApiRequestDicegameRaiseCardEnhance raiseCardEnhanceRequest(int cardId, PointOf pointOf) {
  ApiRequestDicegameRaiseCardEnhance request;
  request.cardId = cardId;
  request.offensePoint = pointOf(1);
  request.defensePoint = pointOf(2);
  request.skill1RangePoint = pointOf(3);
  request.skill1EffectPoint = pointOf(4);
  request.skill2RangePoint = pointOf(5);
  request.skill2EffectPoint = pointOf(6);
  request.supportSkill1RangePoint = pointOf(7);
  request.supportSkill1EffectPoint = pointOf(8);
  request.supportSkill2RangePoint = pointOf(9);
  request.supportSkill2EffectPoint = pointOf(10);
  return request;
}

// The same totals as a raise card row of the card's event (for the confirmation's "after").
IUserRaiseCard raiseCardWithPoints(const IUserRaiseCard& card, const ApiRequestDicegameRaiseCardEnhance& points);

// The raise header's experience gauge and level of a player's raise level and total experience.
struct RaiseHeaderGauge {
  int level { 1 };  // the raise level, 0 counted as 1
  int maxLevel { 1 };
  int current { 0 };
  int max { 0 };
  bool atTop() const { return level == maxLevel; }

  // Between the experience of the level and of the next one; full (the top level's own
  // experience both ways) when the two are equal.
  static RaiseHeaderGauge of(int raiseLevel, int totalRaiseExp);
};

}  // namespace Work
