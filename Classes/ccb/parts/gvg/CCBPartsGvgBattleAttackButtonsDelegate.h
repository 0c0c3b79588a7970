// @file What the attack buttons tell the guild-battle screen.
#pragma once

class CCBPartsGvgBattleAttackButtonsDelegate {
 public:
  virtual ~CCBPartsGvgBattleAttackButtonsDelegate() = default;
  // The normal attack.
  virtual void atkBtnClicked() {}
  // The full attack.
  virtual void fullAtkBtnClicked() {}
};
