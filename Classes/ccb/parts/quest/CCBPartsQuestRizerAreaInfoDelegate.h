// @file What the area info panels of the chapter top page tell the page.
#pragma once

class CCBPartsQuestRizerAreaInfoDelegate {
 public:
  virtual ~CCBPartsQuestRizerAreaInfoDelegate() = default;
  // The start button of an open chapter was released.
  virtual void onPressedAdvanceButton(unsigned chapterId) = 0;
  // The start button of a locked chapter was released.
  virtual void onPressedLockNaviButton(unsigned chapterId) = 0;
  // The event time shown on the panel ran out.
  virtual void questRizerAreaInfoTimeOut(unsigned chapterId) = 0;
  // Switch between the quest view (false) and the story view (true).
  virtual void questStoryButtonClicked(bool toStory) = 0;
  // Show another chapter.
  virtual void onPressedChangeChapter(unsigned chapterId) = 0;
};
