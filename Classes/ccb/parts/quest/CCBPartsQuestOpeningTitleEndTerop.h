// @file The end title of a quest chapter's next-installment panel.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBReader;

// Read from the numbered layout "CCBPartsQuestOpeningTitleEndTerop%02d.ccbi" (at least two digits). It has no members or
// code of its own; the timelines of the layout play from the panel that holds it.
class CCBPartsQuestOpeningTitleEndTerop : public CCNode {
 public:
  static CCBPartsQuestOpeningTitleEndTerop* create(CCNode* parent, CCBReader* reader);
  // Registers its loader and reads the layout of caption `number`; null when it cannot be read.
  static CCBPartsQuestOpeningTitleEndTerop* createFromCCB(int number);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
};

class CCBPartsQuestOpeningTitleEndTeropBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestOpeningTitleEndTeropBuilderLoader, CCBPartsQuestOpeningTitleEndTerop, CCNodeLoader> {};
