// @file What the season rank panel tells the season top view.
#pragma once

class CCBPartsPvpSeasonTopRankingDelegate {
 public:
  virtual ~CCBPartsPvpSeasonTopRankingDelegate() = default;
  // True: the page may scroll again; false: the reward text is scrolling.
  virtual void scrollLock(bool unlocked) = 0;
};
