// @file An item square of the dice board.
#pragma once

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

// Reports kind 3 and inherits the rest; the base's empty setEffectValue means the square's value
// is not drawn on it.
class CCBPartsDiceMassItemGet : public CCBPartsDiceMass {
 public:
  static CCBPartsDiceMassItemGet* create(CCNode* parent, CCBReader* reader);
  int kind() const override { return DiceMassKind::kMassItemGet; }
};

class CCBPartsDiceMassItemGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMassItemGetBuilderLoader, CCBPartsDiceMassItemGet, CCNodeLoader> {};
