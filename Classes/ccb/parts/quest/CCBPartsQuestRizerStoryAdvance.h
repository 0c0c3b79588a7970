// @file The story part of a main mission whose first half is still to read: its button starts the first half.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryPart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestRizerStoryAdvanceDelegate;

class CCBPartsQuestRizerStoryAdvance : public CCBPartsQuestRizerStoryPart {
 public:
  static CCBPartsQuestRizerStoryAdvance* create(CCNode* parent, CCBReader* reader);
  static CCBPartsQuestRizerStoryAdvance* createFromCCB();
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;

  void showBeforeNovelBtnClicked(CCObject* sender, CCControlEvent event);
  // Not retained.
  void setDelegate(CCBPartsQuestRizerStoryAdvanceDelegate* delegate) { m_delegate = delegate; }

 private:
  CCBPartsQuestRizerStoryAdvanceDelegate* m_delegate { nullptr };
};

class CCBPartsQuestRizerStoryAdvanceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerStoryAdvanceBuilderLoader,
                                                   CCBPartsQuestRizerStoryAdvance, CCNodeLoader> {};
