// @file What the rival battle result tells the quest scene.
#pragma once

class CCBPartsWishPvpResult;

class CCBPartsWishPvpResultDelegate {
 public:
  virtual ~CCBPartsWishPvpResultDelegate() = default;
  // The material view has left: the scene removes the panel and goes on.
  virtual void endWishPvpResult(CCBPartsWishPvpResult* result) = 0;
};
