// @file The rescue raid's preparation scene (14502): the raid's preparation with the rescue
// boss, texts, rows and scenes, the party of the current rescue attribute, and the raid quest
// hand-over given the running event when it has none.
#pragma once

#include "Classes/ccb/scene/raid/CCBSceneRaidPreparation.h"

class CCBSceneRaidReversePreparation : public CCBSceneRaidPreparation {
 public:
  static CCBSceneRaidReversePreparation* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneRaidReversePreparation>(parent, reader);
  }
  CCBSceneRaidReversePreparation();
  ~CCBSceneRaidReversePreparation() override;

 protected:
  void prepareVisit() override;
};

class CCBSceneRaidReversePreparationBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReversePreparationBuilderLoader,
                                                   CCBSceneRaidReversePreparation, CCLayerLoader> {};
