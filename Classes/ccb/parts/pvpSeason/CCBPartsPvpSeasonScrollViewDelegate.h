// @file What the season reward text's scroll view tells its panel.
#pragma once

class CCBPartsPvpSeasonScrollViewDelegate {
 public:
  virtual ~CCBPartsPvpSeasonScrollViewDelegate() = default;
  // False while the text scrolls, true once it has come to rest.
  virtual void rewardScrollViewCallback(bool ended) = 0;
};
