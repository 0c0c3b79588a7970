// @file The collaboration album: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneAlbumCollabo : public CCBSceneLayoutOnly {
 public:
  static CCBSceneAlbumCollabo* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneAlbumCollabo>(parent, reader);
  }
};

class CCBSceneAlbumCollaboBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneAlbumCollaboBuilderLoader, CCBSceneAlbumCollabo,
                                                   CCLayerLoader> {};
