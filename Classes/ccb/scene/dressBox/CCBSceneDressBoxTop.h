// @file The costume box: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneDressBoxTop : public CCBSceneLayoutOnly {
 public:
  static CCBSceneDressBoxTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneDressBoxTop>(parent, reader);
  }
};

class CCBSceneDressBoxTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDressBoxTopBuilderLoader, CCBSceneDressBoxTop,
                                                   CCLayerLoader> {};
