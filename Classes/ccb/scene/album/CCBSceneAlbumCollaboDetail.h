// @file A collaboration album entry's detail: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneAlbumCollaboDetail : public CCBSceneLayoutOnly {
 public:
  static CCBSceneAlbumCollaboDetail* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneAlbumCollaboDetail>(parent, reader);
  }
};

class CCBSceneAlbumCollaboDetailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneAlbumCollaboDetailBuilderLoader, CCBSceneAlbumCollaboDetail,
                                                   CCLayerLoader> {};
