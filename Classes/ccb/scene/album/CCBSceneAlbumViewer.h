// @file The album's viewer: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneAlbumViewer : public CCBSceneLayoutOnly {
 public:
  static CCBSceneAlbumViewer* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneAlbumViewer>(parent, reader);
  }
};

class CCBSceneAlbumViewerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneAlbumViewerBuilderLoader, CCBSceneAlbumViewer,
                                                   CCLayerLoader> {};
