// @file What the season top's buttons tell the season top view.
#pragma once

class CCBPartsPvpSeasonTopButtonsDelegate {
 public:
  virtual ~CCBPartsPvpSeasonTopButtonsDelegate() = default;
  virtual void onBattleStartCallback() = 0;
  virtual void rewardBtnClickCallback() = 0;
  virtual void rankingBtnClickCallback() = 0;
};
