// @file The receiver of the inner header's back presses.
#pragma once

class CCObject;

class CCBPartsInnerHeaderDelegate {
 public:
  virtual ~CCBPartsInnerHeaderDelegate() = default;

  // The back button was pressed; `sender` is the pressed button.
  virtual void backButtonClicked(CCObject* sender) = 0;
};
