// @file The shape the replay's cut-ins share: a layout part that keeps its layout's animation
// manager, is its timelines' delegate, and answers no member of its own unless it adds some.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"

class CCBAnimationManager;
class CCBReader;

class CCBPartsPvpTimelinePart : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate {
 public:
  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 protected:
  void runTimeline(const char* name);

 private:
  CCBAnimationManager* m_animationManager{ nullptr };  // the reader's, not retained
};
