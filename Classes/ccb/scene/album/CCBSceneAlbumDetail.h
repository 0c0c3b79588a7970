// @file An album entry's detail: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneAlbumDetail : public CCBSceneLayoutOnly {
 public:
  static CCBSceneAlbumDetail* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneAlbumDetail>(parent, reader);
  }
};

class CCBSceneAlbumDetailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneAlbumDetailBuilderLoader, CCBSceneAlbumDetail,
                                                   CCLayerLoader> {};
