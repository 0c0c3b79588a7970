// @file The listener of the home carousel: told how far the carousel has turned.
#pragma once

class CCBPartsMypageScrollLayerDelegate {
 public:
  virtual ~CCBPartsMypageScrollLayerDelegate() = default;
  // Cell width + 6 minus the first child's x.
  virtual void scrollLayerDidScroll(float offset) = 0;
};
