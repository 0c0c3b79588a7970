// @file The presentation between the draw and its cards: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneGachaTransAnime : public CCBSceneLayoutOnly {
 public:
  static CCBSceneGachaTransAnime* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneGachaTransAnime>(parent, reader);
  }
};

class CCBSceneGachaTransAnimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGachaTransAnimeBuilderLoader, CCBSceneGachaTransAnime,
                                                   CCLayerLoader> {};
