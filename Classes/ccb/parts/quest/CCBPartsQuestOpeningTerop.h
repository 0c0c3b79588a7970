// @file The book caption of a quest chapter's opening panel.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"

class CCBReader;

// Read from the numbered layout "CCBPartsQuestOpeningTerop%02d.ccbi" (at least two digits). It has no members or
// code of its own; the timelines of the layout play from the panel that holds it.
class CCBPartsQuestOpeningTerop : public CCNode {
 public:
  static CCBPartsQuestOpeningTerop* create(CCNode* parent, CCBReader* reader);
  // Registers its loader and reads the layout of caption `number`; null when it cannot be read.
  static CCBPartsQuestOpeningTerop* createFromCCB(int number);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
};

class CCBPartsQuestOpeningTeropBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestOpeningTeropBuilderLoader, CCBPartsQuestOpeningTerop, CCNodeLoader> {};
