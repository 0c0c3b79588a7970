// @file What the double-up chance tells the battle screen.
#pragma once

class CCBPartsGvgBattleDoubleUpChanceDelegate {
 public:
  virtual ~CCBPartsGvgBattleDoubleUpChanceDelegate() = default;
  // The chosen card has turned and the result shows.
  virtual void animationEndedDoubleUpChance() {}
  virtual void doubleChanceOutSkipClicked() {}
};
