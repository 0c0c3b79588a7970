// @file What the first-mission guide tells its owner.
#pragma once

class CCBPartsLossTimeDelegate {
 public:
  virtual ~CCBPartsLossTimeDelegate() = default;
  // The player tapped the pointed place in guide step 1, 2 or 3; the owner decides what follows.
  virtual void tutorialButtonTapped(int step) = 0;
};
