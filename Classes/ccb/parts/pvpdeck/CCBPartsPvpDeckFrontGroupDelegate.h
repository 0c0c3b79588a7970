// @file What the front group board tells its owner: a tap on a group, or on a tile of no group.
#pragma once

class CCBPartsPvpDeckFrontGroupDelegate {
 public:
  virtual ~CCBPartsPvpDeckFrontGroupDelegate() = default;
  virtual void onSingleTap() {}
  virtual void onSingleTap(int /*group*/) {}
};
