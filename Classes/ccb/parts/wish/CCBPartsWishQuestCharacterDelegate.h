// @file What the walking character tells the stage.
#pragma once

class CCBPartsWishQuestCharacter;

class CCBPartsWishQuestCharacterDelegate {
 public:
  virtual ~CCBPartsWishQuestCharacterDelegate() = default;
  // A timeline of the character ended; `animation` is its eWishCharacterAnimType.
  virtual void wishCharacterAnimationEnded(CCBPartsWishQuestCharacter* character, int animation) = 0;
};
