// @file What a double-up card tells its panel: it was tapped, and it has turned over.
#pragma once

class CCBPartsGvgBattleDoubleUpCardDelegate {
 public:
  virtual ~CCBPartsGvgBattleDoubleUpCardDelegate() = default;
  virtual void reverseCard() {}
  virtual void endReverseCard() {}
};
