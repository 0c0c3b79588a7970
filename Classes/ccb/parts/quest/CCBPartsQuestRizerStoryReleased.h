// @file The story part of a main mission whose condition is met: the condition, and buttons to the second half and to the rewards.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryPart.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a layout part that pairs one condition label with two button handlers, and the loader
// that builds it. The part keeps no mission data: it displays the text it is given and turns
// presses into calls on its delegate, which the owner sets after creation.
class CCBPartsQuestRizerStoryReleasedDelegate;

class CCBPartsQuestRizerStoryReleased : public CCBPartsQuestRizerStoryPart {
 public:
  static CCBPartsQuestRizerStoryReleased* create(CCNode* parent, CCBReader* reader);
  static CCBPartsQuestRizerStoryReleased* createFromCCB();
  ~CCBPartsQuestRizerStoryReleased() override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setMissionConditionText(const char* text);
  void showAfterNovelBtnClicked(CCObject* sender, CCControlEvent event);
  void confirmRewardBtnClicked(CCObject* sender, CCControlEvent event);

  // Not retained.
  void setDelegate(CCBPartsQuestRizerStoryReleasedDelegate* delegate) { m_delegate = delegate; }
  // Null until the layout has bound the label.
  CCLabelTTF* getLabelMissionCondition() const { return m_labelMissionCondition.get(); }

 private:
  // A plain pointer, so the owner must clear it or outlive this part.
  CCBPartsQuestRizerStoryReleasedDelegate* m_delegate { nullptr };
  // Retained, so the label stays valid for this part even if it is removed from the node tree.
  engine::RetainPtr<CCLabelTTF> m_labelMissionCondition;
};

class CCBPartsQuestRizerStoryReleasedBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerStoryReleasedBuilderLoader,
                                                   CCBPartsQuestRizerStoryReleased, CCNodeLoader> {};
