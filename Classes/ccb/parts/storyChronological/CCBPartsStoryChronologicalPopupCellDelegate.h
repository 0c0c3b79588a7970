// @file What a row of the chronology popup tells its container.
#pragma once

class CCObject;

class CCBPartsStoryChronologicalPopupCellDelegate {
 public:
  virtual ~CCBPartsStoryChronologicalPopupCellDelegate() = default;
  // `index` is the story of the row: 0 before, 1 after.
  virtual void chronologicalPopupCellDelegatePressedStoryButton(CCObject* cell, int index) = 0;
};
