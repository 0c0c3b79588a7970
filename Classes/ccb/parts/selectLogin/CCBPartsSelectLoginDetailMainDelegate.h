// @file The listener of the detail page.
#pragma once

class CCBPartsSelectLoginDetailMainDelegate {
 public:
  virtual ~CCBPartsSelectLoginDetailMainDelegate() = default;

  virtual void pressedDecision(int characterId) = 0;
  virtual void pressedBack(int characterId) = 0;
};
