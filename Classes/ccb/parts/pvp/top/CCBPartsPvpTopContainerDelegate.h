// @file What the PvP top page tells its scene: the battle button was pressed.
#pragma once

class CCBPartsPvpTopContainerDelegate {
 public:
  virtual ~CCBPartsPvpTopContainerDelegate() = default;
  virtual void onBattleStartCallback() = 0;
};
