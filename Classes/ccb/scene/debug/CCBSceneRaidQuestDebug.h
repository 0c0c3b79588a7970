// @file The raid quest debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneRaidQuestDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneRaidQuestDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneRaidQuestDebug>(parent, reader);
  }
};

class CCBSceneRaidQuestDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidQuestDebugBuilderLoader, CCBSceneRaidQuestDebug,
                                                   CCLayerLoader> {};
