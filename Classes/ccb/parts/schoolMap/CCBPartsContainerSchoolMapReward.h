// @file The body of the school map's reward popup: the reward text.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares the node that shows the reward text and the loader type used to build it from its
// layout. The node is at once selector resolver, member assigner and animation delegate, so one
// object answers the reader's questions. Reading has to bind the label before the setter has any
// effect.
class CCBAnimationManager;
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsContainerSchoolMapReward.ccbi" with the label "ccbLabelReward_".
class CCBPartsContainerSchoolMapReward : public CCNode,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerSchoolMapReward";

  static CCBPartsContainerSchoolMapReward* create(CCNode* parent, CCBReader* reader);
  static CCBPartsContainerSchoolMapReward* createFromCCB();
  ~CCBPartsContainerSchoolMapReward() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // An ended timeline needs no reaction here; the delegate interface is still implemented because
  // the part registers itself with the manager.
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setRewardLabel(const char* text);
  // Null until the layout has bound the label. Callers get a plain pointer, not a share in the
  // label.
  CCLabelTTF* getRewardLabel() const { return m_rewardLabel.get(); }

 private:
  // Set in onLoadCCB and null when no reader was given, which the destructor checks for.
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCLabelTTF> m_rewardLabel;
};

class CCBPartsContainerSchoolMapRewardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerSchoolMapRewardBuilderLoader, CCBPartsContainerSchoolMapReward, CCNodeLoader> {};
