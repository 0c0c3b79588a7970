// @file What the what's-new popup tells the home menu that opened it.
#pragma once

class CCBPartsPopupNoticeDelegate {
 public:
  virtual ~CCBPartsPopupNoticeDelegate() = default;
  // The pending counts may have changed.
  virtual void updateData() {}
  // The popup has finished opening (true) or has gone (false).
  virtual void endShowPopup(bool /*shown*/) {}
};
