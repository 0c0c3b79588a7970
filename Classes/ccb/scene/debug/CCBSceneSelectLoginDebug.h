// @file The login character select debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneSelectLoginDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneSelectLoginDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneSelectLoginDebug>(parent, reader);
  }
};

class CCBSceneSelectLoginDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSelectLoginDebugBuilderLoader, CCBSceneSelectLoginDebug,
                                                   CCLayerLoader> {};
