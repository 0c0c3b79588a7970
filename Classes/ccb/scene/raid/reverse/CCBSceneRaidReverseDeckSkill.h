// @file The rescue raid's skill list (14509): the raid skill list for the current class's party.
#pragma once

#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSkill.h"

class CCBSceneRaidReverseDeckSkill : public CCBSceneRaidDeckSkill {
 public:
  static CCBSceneRaidReverseDeckSkill* create(CCNode* parent, CCBReader* reader);

 protected:
  // The game-data manager's current raid class.
  int partyAttribute() const override;
};

class CCBSceneRaidReverseDeckSkillBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseDeckSkillBuilderLoader, CCBSceneRaidReverseDeckSkill,
                                                   CCLayerLoader> {};
