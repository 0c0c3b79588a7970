// @file What the raid event story list tells its scene.
#pragma once

class CCBPartsRaidEventStoryDelegate {
 public:
  virtual ~CCBPartsRaidEventStoryDelegate() = default;
  virtual void pressedNovel(int /*novelId*/) {}
  virtual void pressedOpening() {}
  virtual void pressedEnding() {}
};
