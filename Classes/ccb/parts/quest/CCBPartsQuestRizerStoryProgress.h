// @file The story part of a chapter ahead of the current main mission: the icon of the mission's chapter, which leads there.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryPart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestRizerStoryProgressDelegate;
class CCControlButton;

class CCBPartsQuestRizerStoryProgress : public CCBPartsQuestRizerStoryPart {
 public:
  static CCBPartsQuestRizerStoryProgress* create(CCNode* parent, CCBReader* reader);
  static CCBPartsQuestRizerStoryProgress* createFromCCB();
  ~CCBPartsQuestRizerStoryProgress() override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Stores the chapter and puts its icon on every state of the button; a missing icon leaves
  // the button as it is.
  void setChapterId(unsigned chapterId);
  void iconBtnClicked(CCObject* sender, CCControlEvent event);

  // Not retained.
  void setDelegate(CCBPartsQuestRizerStoryProgressDelegate* delegate) { m_delegate = delegate; }
  unsigned getChapterId() const { return m_chapterId; }
  CCControlButton* getBtnProgressIcon() const { return m_btnProgressIcon.get(); }

 private:
  CCBPartsQuestRizerStoryProgressDelegate* m_delegate { nullptr };
  unsigned m_chapterId { 0 };
  engine::RetainPtr<CCControlButton> m_btnProgressIcon;
};

class CCBPartsQuestRizerStoryProgressBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerStoryProgressBuilderLoader,
                                                   CCBPartsQuestRizerStoryProgress, CCNodeLoader> {};
