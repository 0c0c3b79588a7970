// @file The story part of a main mission whose first half is read: the condition that opens the second half, the progress towards it, and buttons to the rewards and to where the condition can be met.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryPart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestRizerStoryReleaseConditionDelegate;

class CCBPartsQuestRizerStoryReleaseCondition : public CCBPartsQuestRizerStoryPart {
 public:
  static CCBPartsQuestRizerStoryReleaseCondition* create(CCNode* parent, CCBReader* reader);
  static CCBPartsQuestRizerStoryReleaseCondition* createFromCCB();
  ~CCBPartsQuestRizerStoryReleaseCondition() override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setMissionConditionText(const char* text);
  // "<percent>%達成".
  void setProgress(int percent);
  void confirmRewardBtnClicked(CCObject* sender, CCControlEvent event);
  void changeSceneBtnClicked(CCObject* sender, CCControlEvent event);

  // Not retained.
  void setDelegate(CCBPartsQuestRizerStoryReleaseConditionDelegate* delegate) { m_delegate = delegate; }
  CCLabelTTF* getLabelMissionCondition() const { return m_labelMissionCondition.get(); }
  CCLabelTTF* getLabelProgress() const { return m_labelProgress.get(); }

 private:
  CCBPartsQuestRizerStoryReleaseConditionDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCLabelTTF> m_labelMissionCondition;
  engine::RetainPtr<CCLabelTTF> m_labelProgress;
};

class CCBPartsQuestRizerStoryReleaseConditionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerStoryReleaseConditionBuilderLoader,
                                                   CCBPartsQuestRizerStoryReleaseCondition, CCNodeLoader> {};
