// @file The messenger's talk rooms: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneTalkTop : public CCBSceneLayoutOnly {
 public:
  static CCBSceneTalkTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneTalkTop>(parent, reader);
  }
};

class CCBSceneTalkTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneTalkTopBuilderLoader, CCBSceneTalkTop, CCLayerLoader> {};
