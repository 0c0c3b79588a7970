// @file What the owner of a student's block of the produce event story list hears: a novel of
// the block was pressed.
#pragma once

class CCBPartsEventStoryCharaCellDelegate {
 public:
  virtual ~CCBPartsEventStoryCharaCellDelegate() = default;

  virtual void pressedNovel(int novelId) = 0;
};
