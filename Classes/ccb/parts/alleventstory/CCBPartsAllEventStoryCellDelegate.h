// @file What a story cell tells its list: a released story to play, a locked one to release.
#pragma once

class CCBPartsAllEventStoryCellDelegate {
 public:
  virtual ~CCBPartsAllEventStoryCellDelegate() = default;
  virtual void pressedNovel(int /*novelId*/) {}
  virtual void pressedRelease(int /*novelId*/) {}
};
