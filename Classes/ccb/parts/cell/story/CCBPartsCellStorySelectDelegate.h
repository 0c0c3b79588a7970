// @file What a row of the story select list tells its screen.
#pragma once

class CCBPartsCellStorySelect;

class CCBPartsCellStorySelectDelegate {
 public:
  virtual ~CCBPartsCellStorySelectDelegate() = default;
  virtual void pressedCellButton(CCBPartsCellStorySelect* /*cell*/) {}
};
