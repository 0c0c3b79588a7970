// @file The smoke decoration of a boss figure: its layout's own timelines, no code of its own.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a layout node that carries smoke timelines and offers their animation manager to
// callers, with the layout interfaces implemented as empty answers. CCBPartsQuestBossZv registers
// its loader under the class name while a boss figure loads, which lets boss layouts contain it.
class CCBAnimationManager;

class CCBPartsQuestBossSmoke : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate {
 public:
  static CCBPartsQuestBossSmoke* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  // Null until onLoadCCB() has run with a reader. The node does not keep the manager alive, so a
  // caller should not hold the pointer beyond the layout's life.
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
};

class CCBPartsQuestBossSmokeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestBossSmokeBuilderLoader, CCBPartsQuestBossSmoke,
                                                   CCNodeLoader> {};
