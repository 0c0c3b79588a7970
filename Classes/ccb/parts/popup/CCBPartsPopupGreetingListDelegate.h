// @file What the greeting-list popup tells the popup that opened it.
#pragma once

class CCBPartsPopupGreetingListDelegate {
 public:
  virtual ~CCBPartsPopupGreetingListDelegate() = default;
  // The greeting search has answered.
  virtual void greetingSearchApiEnd() {}
};
