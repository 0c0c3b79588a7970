// @file The election top (25000): its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneElectionTop : public CCBSceneLayoutOnly {
 public:
  static CCBSceneElectionTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneElectionTop>(parent, reader);
  }
};

class CCBSceneElectionTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneElectionTopBuilderLoader, CCBSceneElectionTop,
                                                   CCLayerLoader> {};
