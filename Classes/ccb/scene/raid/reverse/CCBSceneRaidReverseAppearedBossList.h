// @file The rescue raid's appeared-boss list (14506): the raid's list with the accident texts,
// the rescue rows and the rescue top.
#pragma once

#include "Classes/ccb/scene/raid/CCBSceneRaidApperedBossList.h"

class CCBSceneRaidReverseAppearedBossList : public CCBSceneRaidApperedBossList {
 public:
  static CCBSceneRaidReverseAppearedBossList* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseAppearedBossList>(parent, reader);
  }
  CCBSceneRaidReverseAppearedBossList() : CCBSceneRaidApperedBossList(kReverse) {}
};

class CCBSceneRaidReverseAppearedBossListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseAppearedBossListBuilderLoader,
                                                   CCBSceneRaidReverseAppearedBossList, CCLayerLoader> {};
