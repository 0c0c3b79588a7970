// @file What the owner of the one-screen tutorial overlay hears of it.
#pragma once

class CCBPartsSimpleTutorialDelegate {
 public:
  virtual ~CCBPartsSimpleTutorialDelegate() = default;
  // The last step has gone and the overlay's "hide" timeline has ended.
  virtual void closeSimpleTutorial() = 0;
};
