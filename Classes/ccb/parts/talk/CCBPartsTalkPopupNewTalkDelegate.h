// @file What the new-talk popup tells its owner.
#pragma once

class CCBPartsTalkPopupNewTalkDelegate {
 public:
  virtual ~CCBPartsTalkPopupNewTalkDelegate() = default;
  // The close button was pressed; the owner removes the popup.
  virtual void closeNewTalkPopupDelegate() = 0;
};
