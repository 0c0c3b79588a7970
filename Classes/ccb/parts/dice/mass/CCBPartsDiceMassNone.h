// @file A plain square of the dice board.
#pragma once

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

// Reports kind 0, a real kind with its own part and not a failure value, and inherits all other
// behaviour from the base.
class CCBPartsDiceMassNone : public CCBPartsDiceMass {
 public:
  static CCBPartsDiceMassNone* create(CCNode* parent, CCBReader* reader);
  int kind() const override { return DiceMassKind::kMassNone; }
};

class CCBPartsDiceMassNoneBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMassNoneBuilderLoader, CCBPartsDiceMassNone, CCNodeLoader> {};
