// @file What the battle screen's small layout parts share: the layout's animation manager, their
// timelines run by name and the end of each reported to the part.
#pragma once

#include <string>

#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;

class GvgBattleTimelinePart : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBAnimationManagerDelegate {
 public:
  ~GvgBattleTimelinePart() override;
  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
  void completedAnimationSequenceNamed(const char* name) override;

  // The timeline running now, empty for none.
  std::string runningTimeline() const;

 protected:
  // Runs the timeline; a missing one is logged by the manager.
  void run(const std::string& name);
  // Called when a timeline ends.
  virtual void timelineEnded(const std::string& /*name*/) {}

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
};
