// @file What the guild-battle screen hears from its button asking for a life heal.
#pragma once

class CCBPartsGvgHealBtnDelegate {
 public:
  virtual ~CCBPartsGvgHealBtnDelegate() = default;
  virtual void pressedHealLife() {}
};
