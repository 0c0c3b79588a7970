// @file The draw-once-more presentation: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneGachaOncemore : public CCBSceneLayoutOnly {
 public:
  static CCBSceneGachaOncemore* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneGachaOncemore>(parent, reader);
  }
};

class CCBSceneGachaOncemoreBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGachaOncemoreBuilderLoader, CCBSceneGachaOncemore,
                                                   CCLayerLoader> {};
