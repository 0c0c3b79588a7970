// @file The flash under a thrown die: its "Normal" or "Special" timeline.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;

class CCBPartsDiceEffect01 : public CCNode {
 public:
  static CCBPartsDiceEffect01* create(CCNode* parent, CCBReader* reader);
  // Reads one of the effect layouts ("CCBPartsDiceEffectNormal", "CCBPartsDiceEffectSpecial").
  static CCBPartsDiceEffect01* createFromCCB(const char* layout);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  // "Special" when true, else "Normal".
  void showAnimation(bool special);

  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
};

class CCBPartsDiceEffect01BuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceEffect01BuilderLoader, CCBPartsDiceEffect01,
                                                   CCNodeLoader> {};
