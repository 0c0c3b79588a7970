// @file What the profile panel tells its scene.
#pragma once

class CCBPartsMyDataDelegate {
 public:
  virtual ~CCBPartsMyDataDelegate() = default;
  // Another player's profile has arrived; whether the player liked them today.
  virtual void callbackLikeTodayFlg(bool likedToday) = 0;
};
