// @file What the PvP event's full-attack button tells its owner when pressed.
#pragma once

class CCBPartsPvpBtnFullAttackDelegate {
 public:
  virtual ~CCBPartsPvpBtnFullAttackDelegate() = default;
  virtual void onPressedFullAttack() = 0;
};
