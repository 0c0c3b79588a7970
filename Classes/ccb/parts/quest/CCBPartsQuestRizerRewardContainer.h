// @file The popup content of a main mission's rewards: a notice and the list of rewards.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryPart.h"
#include "engine/layout/CCNodeLoader.h"

// Content node for a reward popup with two independent texts, a notice and a reward detail. Create
// it through createFromCCB so that the labels are bound, then set the texts.
class CCBPartsQuestRizerRewardContainer : public CCBPartsQuestRizerStoryPart {
 public:
  static CCBPartsQuestRizerRewardContainer* create(CCNode* parent, CCBReader* reader);
  static CCBPartsQuestRizerRewardContainer* createFromCCB();
  ~CCBPartsQuestRizerRewardContainer() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Replaces the whole text; the detail label is not touched.
  void setNoticeString(const char* text);
  void setRewardDetailString(const char* text);

  CCLabelTTF* getLabelNotice() const { return m_labelNotice.get(); }
  CCLabelTTF* getLabelRewardDetail() const { return m_labelRewardDetail.get(); }

 private:
  // Retained, so the labels outlive a removal from the node tree; null until the layout binds
  // them.
  engine::RetainPtr<CCLabelTTF> m_labelNotice;
  engine::RetainPtr<CCLabelTTF> m_labelRewardDetail;
};

class CCBPartsQuestRizerRewardContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerRewardContainerBuilderLoader,
                                                   CCBPartsQuestRizerRewardContainer, CCNodeLoader> {};
