// @file The interface through which one student's list of the dice story list tells of a press.
#pragma once

class CCBPartsDiceEventStoryCharaListDelegate {
 public:
  virtual ~CCBPartsDiceEventStoryCharaListDelegate() = default;
  virtual void pressedNovel(int /*novelId*/) {}
  virtual void pressedRelease(int /*novelId*/) {}
};
