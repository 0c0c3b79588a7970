// @file What the guild-battle story part tells its scene: a story button was pressed.
#pragma once

class CCBPartsGvgEventStoryDelegate {
 public:
  virtual ~CCBPartsGvgEventStoryDelegate() = default;
  virtual void pressedOpening() {}
  virtual void pressedEnding() {}
};
