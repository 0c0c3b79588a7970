// @file What the owner of the tutorial's image pager hears of it.
#pragma once

class CCBPartsPagerTutorialDelegate {
 public:
  virtual ~CCBPartsPagerTutorialDelegate() = default;
  // The close button was pressed and the pager has moved away.
  virtual void closeBtnClickCallback() = 0;
};
