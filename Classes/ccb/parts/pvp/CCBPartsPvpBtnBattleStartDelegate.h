// @file What the PvP battle-start button tells its owner when pressed.
#pragma once

class CCBPartsPvpBtnBattleStartDelegate {
 public:
  virtual ~CCBPartsPvpBtnBattleStartDelegate() = default;
  virtual void onPressedBattleStart() = 0;
};
