// @file The chapter rewards of an area clear, one line each, the others counted when there are five or more.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsContainerQuestReward : public CCNode,
                                     public CCBSelectorResolver,
                                     public CCBMemberVariableAssigner,
                                     public CCBAnimationManagerDelegate {
 public:
  static constexpr size_t kMaxLines = 4;

  static CCBPartsContainerQuestReward* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsContainerQuestReward"; null when it cannot be read.
  static CCBPartsContainerQuestReward* createFromCCB();
  ~CCBPartsContainerQuestReward() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // The text of the list: up to four lines "・name x count"; five or more show the first three
  // and "・その他 N個".
  static std::string rewardText(const std::vector<Work::Reward>& rewards);
  void setRewardLabel(const std::vector<Work::Reward>& rewards);

  CCLabelTTF* getRewardLabel() const { return m_rewardLabel.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_rewardLabel;
};

class CCBPartsContainerQuestRewardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerQuestRewardBuilderLoader,
                                                   CCBPartsContainerQuestReward, CCNodeLoader> {};
