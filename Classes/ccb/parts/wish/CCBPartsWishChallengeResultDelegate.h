// @file What the owner of the create-challenge result panel is told.
#pragma once

class CCBPartsWishChallengeResultDelegate {
 public:
  virtual ~CCBPartsWishChallengeResultDelegate() = default;

  // The tag of the pressed button (100, 101 or 102).
  virtual void pressedResult(int tag) = 0;
};
