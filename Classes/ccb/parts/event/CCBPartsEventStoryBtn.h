// @file The PvP event's link button to the event's story list; it does nothing while the page is dragged.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsEventDelegate;

class CCBPartsEventStoryBtn : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsEventStoryBtn";

  static CCBPartsEventStoryBtn* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventStoryBtn* createFromCCB();

  ~CCBPartsEventStoryBtn() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setDelegate(CCBPartsEventDelegate* delegate) { m_delegate = delegate; }
  void pressedEventStory(CCObject* sender, CCControlEvent event);

 private:
  CCBPartsEventDelegate* m_delegate { nullptr };  // not owned
};

class CCBPartsEventStoryBtnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventStoryBtnBuilderLoader, CCBPartsEventStoryBtn, CCNodeLoader> {};
