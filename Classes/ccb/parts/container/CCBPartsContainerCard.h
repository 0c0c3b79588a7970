// @file The card menu opened from the footer: six buttons to the card screens and the balloon of
// the running campaign.
#pragma once

#include <array>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;

class CCBPartsContainerCard : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBAnimationManagerDelegate {
 public:
  static constexpr int kFirstButtonTag = 1000;
  static constexpr int kButtonCount = 6;
  static constexpr float kBalloonRise = 22.0f;

  ~CCBPartsContainerCard() override;
  static CCBPartsContainerCard* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;

  // "cardBtnClicked:": the scene of the button's tag, with its voice.
  void cardBtnClicked(CCObject* sender, CCControlEvent event);
  // The running campaign's balloon over the button of its target.
  void setBadge();
  void setTouchPriority(int priority);

  // The scene of a button tag (1000 to 1005); 0 for any other tag.
  static int sceneOfTag(int tag);
  // The index (0 to 5) of the node a campaign target type stands over.
  static int nodeIndexOfTarget(int changeTargetType);

  CCControlButton* getButton(int index) const { return m_buttons[index].get(); }
  CCNode* getNode(int index) const { return m_nodes[index].get(); }
  CCNode* getNodeCampaign() const { return m_nodeCampaign.get(); }

 private:
  std::array<engine::RetainPtr<CCControlButton>, kButtonCount> m_buttons;
  std::array<engine::RetainPtr<CCNode>, kButtonCount> m_nodes;
  engine::RetainPtr<CCNode> m_nodeCampaign;
};

class CCBPartsContainerCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerCardBuilderLoader, CCBPartsContainerCard,
                                                   CCNodeLoader> {};
