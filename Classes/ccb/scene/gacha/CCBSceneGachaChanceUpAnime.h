// @file The chance-up draw presentation: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneGachaChanceUpAnime : public CCBSceneLayoutOnly {
 public:
  static CCBSceneGachaChanceUpAnime* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneGachaChanceUpAnime>(parent, reader);
  }
};

class CCBSceneGachaChanceUpAnimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGachaChanceUpAnimeBuilderLoader, CCBSceneGachaChanceUpAnime,
                                                   CCLayerLoader> {};
