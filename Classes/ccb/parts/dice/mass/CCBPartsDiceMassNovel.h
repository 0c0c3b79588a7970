// @file A novel-challenge square of the dice board.
#pragma once

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

// Reports kind 6 and keeps the base's node binding and empty setEffectValue, so the part itself
// stores no value for its challenge.
class CCBPartsDiceMassNovel : public CCBPartsDiceMass {
 public:
  static CCBPartsDiceMassNovel* create(CCNode* parent, CCBReader* reader);
  int kind() const override { return DiceMassKind::kMassNovel; }
};

class CCBPartsDiceMassNovelBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMassNovelBuilderLoader, CCBPartsDiceMassNovel, CCNodeLoader> {};
