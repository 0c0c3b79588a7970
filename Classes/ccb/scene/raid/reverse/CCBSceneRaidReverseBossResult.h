// @file The rescue raid's boss result (14503): the raid's result with the rescue title, cells,
// ranking, rewards and popup contents.
#pragma once

#include "Classes/ccb/scene/raid/CCBSceneRaidBossResult.h"

class CCBSceneRaidReverseBossResult : public CCBSceneRaidBossResult {
 public:
  static CCBSceneRaidReverseBossResult* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseBossResult>(parent, reader);
  }
  CCBSceneRaidReverseBossResult() : CCBSceneRaidBossResult(kReverse) {}
};

class CCBSceneRaidReverseBossResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseBossResultBuilderLoader,
                                                   CCBSceneRaidReverseBossResult, CCLayerLoader> {};
