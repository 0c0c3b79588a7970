// @file What a door of the wish quest's background tells the background.
#pragma once

class CCBPartsWishQuestDoor;

class CCBPartsWishQuestDoorDelegate {
 public:
  virtual ~CCBPartsWishQuestDoorDelegate() = default;
  // A timeline of the door ended; `animation` is its eWishDoorAnimType.
  virtual void WishDoorAnimationEnded(CCBPartsWishQuestDoor* door, int animation) = 0;
};
