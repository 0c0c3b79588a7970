// @file What the part of a main mission whose first half is still to read tells its owner.
#pragma once

class CCObject;

class CCBPartsQuestRizerStoryAdvanceDelegate {
 public:
  virtual ~CCBPartsQuestRizerStoryAdvanceDelegate() = default;
  virtual void showBeforeNovelBtnDelegate(CCObject* sender) = 0;
};
