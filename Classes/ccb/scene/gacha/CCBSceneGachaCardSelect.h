// @file The card-select gacha: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneGachaCardSelect : public CCBSceneLayoutOnly {
 public:
  static CCBSceneGachaCardSelect* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneGachaCardSelect>(parent, reader);
  }
};

class CCBSceneGachaCardSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGachaCardSelectBuilderLoader, CCBSceneGachaCardSelect,
                                                   CCLayerLoader> {};
