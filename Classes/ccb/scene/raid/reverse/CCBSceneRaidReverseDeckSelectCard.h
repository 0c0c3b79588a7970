// @file The rescue raid's card picker (14510): the raid card picker for the current class's party.
#pragma once

#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSelectCard.h"

class CCBSceneRaidReverseDeckSelectCard : public CCBSceneRaidDeckSelectCard {
 public:
  static constexpr const char* kReverseTitle = "お助けパーティ編成";

  static CCBSceneRaidReverseDeckSelectCard* create(CCNode* parent, CCBReader* reader);

 protected:
  // The game-data manager's current raid class.
  int partyAttribute() const override;
  const char* title() const override { return kReverseTitle; }
};

class CCBSceneRaidReverseDeckSelectCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseDeckSelectCardBuilderLoader,
                                                   CCBSceneRaidReverseDeckSelectCard, CCLayerLoader> {};
