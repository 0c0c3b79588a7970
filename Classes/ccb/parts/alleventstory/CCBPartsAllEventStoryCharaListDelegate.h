// @file What a student's story list tells the event view: a released story to play, a locked one to release.
#pragma once

class CCBPartsAllEventStoryCharaListDelegate {
 public:
  virtual ~CCBPartsAllEventStoryCharaListDelegate() = default;
  virtual void pressedNovel(int /*novelId*/) {}
  virtual void pressedRelease(int /*novelId*/) {}
};
