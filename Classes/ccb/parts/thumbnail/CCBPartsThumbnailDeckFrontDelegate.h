// @file What a group leader tile tells its owner: a tap, with its group number when it has one.
#pragma once

class CCBPartsThumbnailDeckFrontDelegate {
 public:
  virtual ~CCBPartsThumbnailDeckFrontDelegate() = default;
  virtual void onSingleTap() {}
  virtual void onSingleTap(int /*group*/) {}
};
