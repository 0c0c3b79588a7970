// @file What the roulette screen tells the wish quest scene.
#pragma once

class CCBPartsWishQuestRouletteMainDelegate {
 public:
  virtual ~CCBPartsWishQuestRouletteMainDelegate() = default;
  // 0 back to the quest, 1 to the create challenge, 3 cancelled.
  virtual void roulleteResult(int kind) = 0;
};
