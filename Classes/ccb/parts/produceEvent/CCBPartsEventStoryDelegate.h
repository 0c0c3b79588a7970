// @file What the story list scene hears from its scroll content: a listed novel, the opening or
// the ending was pressed.
#pragma once

class CCBPartsEventStoryDelegate {
 public:
  virtual ~CCBPartsEventStoryDelegate() = default;

  virtual void pressedNovel(int novelId) = 0;
  virtual void pressedOpening() = 0;
  virtual void pressedEnding() = 0;
};
