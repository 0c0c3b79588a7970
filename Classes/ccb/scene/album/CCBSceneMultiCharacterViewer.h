// @file The multi-character viewer: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneMultiCharacterViewer : public CCBSceneLayoutOnly {
 public:
  static CCBSceneMultiCharacterViewer* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneMultiCharacterViewer>(parent, reader);
  }
};

class CCBSceneMultiCharacterViewerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneMultiCharacterViewerBuilderLoader,
                                                   CCBSceneMultiCharacterViewer, CCLayerLoader> {};
