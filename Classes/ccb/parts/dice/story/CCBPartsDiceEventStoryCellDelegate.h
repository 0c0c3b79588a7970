// @file The interface through which a novel cell of the dice story list tells of a press.
#pragma once

class CCBPartsDiceEventStoryCellDelegate {
 public:
  virtual ~CCBPartsDiceEventStoryCellDelegate() = default;
  // An unlocked novel.
  virtual void pressedNovel(int /*novelId*/) {}
  // A novel still locked.
  virtual void pressedRelease(int /*novelId*/) {}
};
