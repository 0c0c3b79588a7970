// @file The produce event debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneProduceEventDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneProduceEventDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneProduceEventDebug>(parent, reader);
  }
};

class CCBSceneProduceEventDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneProduceEventDebugBuilderLoader, CCBSceneProduceEventDebug,
                                                   CCLayerLoader> {};
