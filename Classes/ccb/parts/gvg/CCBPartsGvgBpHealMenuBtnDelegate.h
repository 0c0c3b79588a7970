// @file What the guild-battle screen hears from its button asking for the BP recovery menu.
#pragma once

class CCBPartsGvgBpHealMenuBtnDelegate {
 public:
  virtual ~CCBPartsGvgBpHealMenuBtnDelegate() = default;
  virtual void pressedHealBp() {}
};
