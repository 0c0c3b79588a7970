// @file The notice that every student of a chapter was met: which chapter, and the item it brought.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

class CCBPartsContainerQuestCardComplete : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr float kFontSize = 12;
  // The consumable whose name the reward line gives.
  static constexpr int kRewardItemId = 2;

  static CCBPartsContainerQuestCardComplete* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsContainerQuestCardComplete"; null when it cannot be read.
  static CCBPartsContainerQuestCardComplete* createFromCCB();
  ~CCBPartsContainerQuestCardComplete() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The chapter line names the episode for a normal chapter (type 1); the reward line the item.
  void setData(int chapterType, int chapterSeq);
  static std::string completeText(int chapterType, int chapterSeq);
  static std::string rewardText(const char* itemName);

  CCLabelTTF* getLabelComplete() const { return m_labelComplete.get(); }
  CCLabelTTF* getLabelReward() const { return m_labelReward.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelComplete;
  engine::RetainPtr<CCLabelTTF> m_labelReward;
};

class CCBPartsContainerQuestCardCompleteBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerQuestCardCompleteBuilderLoader,
                                                   CCBPartsContainerQuestCardComplete, CCNodeLoader> {};
