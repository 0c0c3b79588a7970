// @file The card thumbnail debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneCardThumbnailDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneCardThumbnailDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneCardThumbnailDebug>(parent, reader);
  }
};

class CCBSceneCardThumbnailDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneCardThumbnailDebugBuilderLoader, CCBSceneCardThumbnailDebug,
                                                   CCLayerLoader> {};
