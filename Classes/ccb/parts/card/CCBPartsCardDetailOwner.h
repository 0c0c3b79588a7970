// @file What the card detail page asks of the screen that holds it (its grandparent node).
#pragma once

// The card detail screen implements it; the page finds it two parents up.
class CCBPartsCardDetailOwner {
 public:
  virtual ~CCBPartsCardDetailOwner() = default;
  // The shown card changed (its lock): the screen shows it again.
  virtual void updateDisplay() = 0;
  // A master card is shown: the screen hides (or shows again) its buttons under the page.
  virtual void setHideUnderButton(bool hide) = 0;
};
