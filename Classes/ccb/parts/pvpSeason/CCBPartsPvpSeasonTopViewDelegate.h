// @file What the season top's page tells the season top scene.
#pragma once

class CCBPartsPvpSeasonTopViewDelegate {
 public:
  virtual ~CCBPartsPvpSeasonTopViewDelegate() = default;
  virtual void onBattleStartCallback() = 0;
  virtual void rewardClickCallback() = 0;
  virtual void rankingClickCallback() = 0;
  // True: the page's scroll view takes touches again; false: it takes none.
  virtual void scrollViewLocked(bool unlocked) = 0;
};
