// @file The base of the download slideshow parts: a layout node that runs its own named timelines.
#pragma once

#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;

namespace Zorvik {
namespace CCB {
namespace Parts {

// Keeps the animation manager of its layout from onLoadCCB and hears the ends of its timelines
// (completedAnimationSequenceNamed, which a part overrides). Binds no selectors; a part with
// members overrides the member assigner.
class CCBPartsDLAnimatedPart : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate {
 public:
  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Runs the named timeline; nothing without an animation manager.
  void runTimeline(const char* name);
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  // Owned by the layout's root node.
  CCBAnimationManager* m_animationManager { nullptr };
};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
