// @file What the download-progress popup tells its owner.
#pragma once

class CCBPartsDLPopupDelegate {
 public:
  virtual ~CCBPartsDLPopupDelegate() = default;
  // The hide animation has ended.
  virtual void hideComplete() = 0;
};
