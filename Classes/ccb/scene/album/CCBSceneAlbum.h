// @file The album: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneAlbum : public CCBSceneLayoutOnly {
 public:
  static CCBSceneAlbum* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneAlbum>(parent, reader);
  }
};

class CCBSceneAlbumBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneAlbumBuilderLoader, CCBSceneAlbum, CCLayerLoader> {};
