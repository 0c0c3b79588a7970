// @file A dice-challenge square of the dice board.
#pragma once

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

// Reports kind 4 and otherwise behaves as the base square, so a value passed to setEffectValue has
// no effect; createMass builds it through the loader below.
class CCBPartsDiceMassDiceChallenge : public CCBPartsDiceMass {
 public:
  static CCBPartsDiceMassDiceChallenge* create(CCNode* parent, CCBReader* reader);
  int kind() const override { return DiceMassKind::kMassDiceChallenge; }
};

class CCBPartsDiceMassDiceChallengeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMassDiceChallengeBuilderLoader, CCBPartsDiceMassDiceChallenge, CCNodeLoader> {};
