// @file What the PvP top's season return strip tells its owner when the battle starts.
#pragma once

class CCBPartsPvpReplayAndBattleDelegate {
 public:
  virtual ~CCBPartsPvpReplayAndBattleDelegate() = default;
  virtual void onBattleStartCallback() = 0;
};
