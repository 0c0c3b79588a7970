// @file The interface through which the dice story list's content tells the screen which novel to read.
#pragma once

class CCBPartsDiceEventStoryDelegate {
 public:
  virtual ~CCBPartsDiceEventStoryDelegate() = default;
  virtual void pressedNovel(int /*novelId*/) {}
  virtual void pressedOpeningDicegame() {}
  virtual void pressedEndingDicegame() {}
};
