// @file The preparation of a chance-up draw: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneGachaChanceUpPrepare : public CCBSceneLayoutOnly {
 public:
  static CCBSceneGachaChanceUpPrepare* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneGachaChanceUpPrepare>(parent, reader);
  }
};

class CCBSceneGachaChanceUpPrepareBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGachaChanceUpPrepareBuilderLoader,
                                                   CCBSceneGachaChanceUpPrepare, CCLayerLoader> {};
