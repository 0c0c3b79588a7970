// @file The costume box's result: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneDressBoxResult : public CCBSceneLayoutOnly {
 public:
  static CCBSceneDressBoxResult* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneDressBoxResult>(parent, reader);
  }
};

class CCBSceneDressBoxResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDressBoxResultBuilderLoader, CCBSceneDressBoxResult,
                                                   CCLayerLoader> {};
