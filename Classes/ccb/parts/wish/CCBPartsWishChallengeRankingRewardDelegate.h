// @file What the owner of the ranking reward panel is told.
#pragma once

class CCBPartsWishChallengeRankingRewardDelegate {
 public:
  virtual ~CCBPartsWishChallengeRankingRewardDelegate() = default;

  // The tag of the pressed button (10 or 11).
  virtual void pressedRankingReward(int tag) = 0;
};
