// @file What the PvP top's reward-and-battle strip tells the page when the battle starts.
#pragma once

class CCBPartsPvpRewardAndBattleDelegate {
 public:
  virtual ~CCBPartsPvpRewardAndBattleDelegate() = default;
  virtual void onBattleStartCallback() = 0;
};
