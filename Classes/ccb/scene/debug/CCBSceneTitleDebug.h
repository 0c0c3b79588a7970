// @file The title debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneTitleDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneTitleDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneTitleDebug>(parent, reader);
  }
};

class CCBSceneTitleDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneTitleDebugBuilderLoader, CCBSceneTitleDebug,
                                                   CCLayerLoader> {};
