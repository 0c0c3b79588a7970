// @file What the story menu's buttons ask of their owner.
#pragma once

class CCBPartsNovelMenuContainerDelegate {
 public:
  virtual ~CCBPartsNovelMenuContainerDelegate() = default;
  virtual void menuSelectAuto() = 0;
  virtual void menuSelectLog() = 0;
  virtual void menuSelectSkip() = 0;
};
