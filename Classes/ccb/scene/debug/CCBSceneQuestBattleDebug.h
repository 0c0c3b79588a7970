// @file The quest battle debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneQuestBattleDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneQuestBattleDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneQuestBattleDebug>(parent, reader);
  }
};

class CCBSceneQuestBattleDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneQuestBattleDebugBuilderLoader, CCBSceneQuestBattleDebug,
                                                   CCLayerLoader> {};
