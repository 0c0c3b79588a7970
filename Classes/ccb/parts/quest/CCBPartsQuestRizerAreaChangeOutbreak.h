// @file The button that switches to the running outbreak chapter, with the time left.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeBase.h"

class CCBPartsQuestRizerAreaChangeOutbreak : public CCBPartsQuestRizerAreaChangeBase {
 public:
  static CCBPartsQuestRizerAreaChangeOutbreak* create(CCNode* parent, CCBReader* reader);
  static CCBPartsQuestRizerAreaChangeOutbreak* createFromCCB();
};

class CCBPartsQuestRizerAreaChangeOutbreakBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaChangeOutbreakBuilderLoader,
                                                   CCBPartsQuestRizerAreaChangeOutbreak, CCNodeLoader> {};
