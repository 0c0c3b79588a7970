// @file The album's collection bonuses: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneAlbumBonus : public CCBSceneLayoutOnly {
 public:
  static CCBSceneAlbumBonus* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneAlbumBonus>(parent, reader);
  }
};

class CCBSceneAlbumBonusBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneAlbumBonusBuilderLoader, CCBSceneAlbumBonus,
                                                   CCLayerLoader> {};
