// @file The rescue raid's quest select scene (14504): the raid's list with the rescue texts, rows
// and scenes.
#pragma once

#include "Classes/ccb/scene/raid/CCBSceneRaidQuestSelect.h"

class CCBSceneRaidReverseQuestSelect : public CCBSceneRaidQuestSelect {
 public:
  static CCBSceneRaidReverseQuestSelect* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseQuestSelect>(parent, reader);
  }
  CCBSceneRaidReverseQuestSelect();
  ~CCBSceneRaidReverseQuestSelect() override;
};

class CCBSceneRaidReverseQuestSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseQuestSelectBuilderLoader,
                                                   CCBSceneRaidReverseQuestSelect, CCLayerLoader> {};
