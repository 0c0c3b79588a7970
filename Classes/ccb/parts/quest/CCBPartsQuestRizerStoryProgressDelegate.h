// @file What the part pointing to the chapter of the current main mission tells its owner.
#pragma once

class CCBPartsQuestRizerStoryProgressDelegate {
 public:
  virtual ~CCBPartsQuestRizerStoryProgressDelegate() = default;
  // Show the chapter of that id.
  virtual void onChangeChapter(unsigned chapterId) = 0;
};
