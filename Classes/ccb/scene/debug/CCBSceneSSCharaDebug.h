// @file The sprite-sheet character debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneSSCharaDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneSSCharaDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneSSCharaDebug>(parent, reader);
  }
};

class CCBSceneSSCharaDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSSCharaDebugBuilderLoader, CCBSceneSSCharaDebug,
                                                   CCLayerLoader> {};
