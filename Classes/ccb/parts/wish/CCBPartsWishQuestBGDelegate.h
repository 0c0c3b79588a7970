// @file What the wish quest's background tells the stage.
#pragma once

class CCBPartsWishQuestBG;

class CCBPartsWishQuestBGDelegate {
 public:
  virtual ~CCBPartsWishQuestBGDelegate() = default;
  // An animation of the background ended; `animation` is its eWishBGAnimType.
  virtual void wishBGAnimationEnded(CCBPartsWishQuestBG* background, int animation) = 0;
};
