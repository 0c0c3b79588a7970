// @file What the owner of the create-challenge selector is told.
#pragma once

class CCBPartsWishChallengeSelectDelegate {
 public:
  virtual ~CCBPartsWishChallengeSelectDelegate() = default;

  virtual void pressCreateButton() = 0;
};
