// @file The tutorial debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneTutorialDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneTutorialDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneTutorialDebug>(parent, reader);
  }
};

class CCBSceneTutorialDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneTutorialDebugBuilderLoader, CCBSceneTutorialDebug,
                                                   CCLayerLoader> {};
