// @file The quest boss debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneQuestBossDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneQuestBossDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneQuestBossDebug>(parent, reader);
  }
};

class CCBSceneQuestBossDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneQuestBossDebugBuilderLoader, CCBSceneQuestBossDebug,
                                                   CCLayerLoader> {};
