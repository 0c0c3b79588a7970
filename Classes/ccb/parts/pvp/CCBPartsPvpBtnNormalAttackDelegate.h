// @file What the PvP event's normal-attack button tells its owner when pressed.
#pragma once

class CCBPartsPvpBtnNormalAttackDelegate {
 public:
  virtual ~CCBPartsPvpBtnNormalAttackDelegate() = default;
  virtual void onPressedNormalAttack() = 0;
};
