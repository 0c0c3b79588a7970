// @file What a chapter row of the quest area list tells its list.
#pragma once

class CCBPartsQuestRizerAreaListCellDelegate {
 public:
  virtual ~CCBPartsQuestRizerAreaListCellDelegate() = default;
  virtual void onPressedAdvanceButton(int chapterId) = 0;
  // A tap on a locked row.
  virtual void onPressedLockNaviButton(int chapterId) = 0;
};
