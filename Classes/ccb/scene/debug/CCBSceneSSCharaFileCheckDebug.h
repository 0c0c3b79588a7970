// @file The sprite-sheet character file check debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneSSCharaFileCheckDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneSSCharaFileCheckDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneSSCharaFileCheckDebug>(parent, reader);
  }
};

class CCBSceneSSCharaFileCheckDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSSCharaFileCheckDebugBuilderLoader,
                                                   CCBSceneSSCharaFileCheckDebug, CCLayerLoader> {};
