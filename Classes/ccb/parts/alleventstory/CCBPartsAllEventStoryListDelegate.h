// @file What the main-story list tells the event view: a released story to play, a locked one to release.
#pragma once

class CCBPartsAllEventStoryListDelegate {
 public:
  virtual ~CCBPartsAllEventStoryListDelegate() = default;
  virtual void pressedNovel(int /*novelId*/) {}
  virtual void pressedRelease(int /*novelId*/) {}
};
