// @file The draw's opening presentation: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneGachaAnimeStart : public CCBSceneLayoutOnly {
 public:
  static CCBSceneGachaAnimeStart* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneGachaAnimeStart>(parent, reader);
  }
};

class CCBSceneGachaAnimeStartBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGachaAnimeStartBuilderLoader, CCBSceneGachaAnimeStart,
                                                   CCLayerLoader> {};
