// @file What the three promotion presentations share: play the layout's timeline, then move on.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"

class CCBAnimationManager;
class CCBReader;

// The layout's auto-played timeline runs as the scene loads; when it ends the scene goes where
// the PvP hand-over record says (the scene a presentation returns to, else the PvP top through
// the scene intercept), once. A layout without an auto-played timeline moves on as it enters.
class CCBScenePvpPromotionAnimeBase : public CCNode,
                                      public CCBMemberVariableAssigner,
                                      public CCBAnimationManagerDelegate {
 public:
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override {
    return false;
  }
  void completedAnimationSequenceNamed(const char* name) override;

  bool hasMovedOn() const { return m_movedOn; }

 private:
  void moveOn();

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  bool m_movedOn { false };
};
