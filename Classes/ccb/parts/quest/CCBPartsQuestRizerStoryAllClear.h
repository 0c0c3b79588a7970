// @file The story part of a chapter whose main missions are all cleared: a message and the button to the chapter's stories.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryPart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestRizerStoryAllClear : public CCBPartsQuestRizerStoryPart {
 public:
  static constexpr int kSceneStorySelect = 8500;
  static constexpr const char* kComingSoonMessage =
      "続きはクエスト追加を\nお待ちください。\n新クエストは\n定期的に追加されます。";

  static CCBPartsQuestRizerStoryAllClear* create(CCNode* parent, CCBReader* reader);
  static CCBPartsQuestRizerStoryAllClear* createFromCCB();
  ~CCBPartsQuestRizerStoryAllClear() override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The chapter's 1-based number among the normal chapters.
  void setChapterNo(int chapterNo) { m_chapterNo = chapterNo; }
  // True shows the coming-soon message; false changes nothing.
  void setNextIsComingSoon(bool comingSoon);
  // Opens the story select at this chapter.
  void goStoryPageBtnClicked(CCObject* sender, CCControlEvent event);

  int getChapterNo() const { return m_chapterNo; }
  CCLabelTTF* getLabelAllClearMessage() const { return m_labelAllClearMessage.get(); }

 private:
  int m_chapterNo { 0 };
  engine::RetainPtr<CCLabelTTF> m_labelAllClearMessage;
};

class CCBPartsQuestRizerStoryAllClearBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerStoryAllClearBuilderLoader,
                                                   CCBPartsQuestRizerStoryAllClear, CCNodeLoader> {};
