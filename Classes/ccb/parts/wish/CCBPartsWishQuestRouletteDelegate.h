// @file What the roulette wheel tells the roulette screen.
#pragma once

class CCBPartsWishQuestRouletteDelegate {
 public:
  virtual ~CCBPartsWishQuestRouletteDelegate() = default;
  virtual void roulleteStart() {}
  // The wheel stopped on the prize of that number (-1 for a segment without a prize).
  virtual void roulleteStop(int /*number*/) {}
  // The result has been seen; the screen offers another spin.
  virtual void roulletePopup() {}
};
