// @file What the owner of a challenge-group tab is told.
#pragma once

class CCBPartsWishChallengeMaterialTab;

class CCBPartsWishChallengeMaterialTabDelegate {
 public:
  virtual ~CCBPartsWishChallengeMaterialTabDelegate() = default;

  virtual void pressMaterialTab(CCBPartsWishChallengeMaterialTab* tab) = 0;
};
