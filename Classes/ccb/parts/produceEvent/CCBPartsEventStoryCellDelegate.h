// @file What the owner of a produce event story cell hears when its read button is pressed.
#pragma once

class CCBPartsEventStoryCellDelegate {
 public:
  virtual ~CCBPartsEventStoryCellDelegate() = default;

  virtual void pressedNovel(int novelId) = 0;
};
