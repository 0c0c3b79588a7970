// @file The goal square of a dice map.
#pragma once

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

// Reports kind 8, the last one createMass can build, and leaves everything else, including the
// empty setEffectValue, to the base square.
class CCBPartsDiceMassGoal : public CCBPartsDiceMass {
 public:
  static CCBPartsDiceMassGoal* create(CCNode* parent, CCBReader* reader);
  int kind() const override { return DiceMassKind::kMassGoal; }
};

class CCBPartsDiceMassGoalBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMassGoalBuilderLoader, CCBPartsDiceMassGoal, CCNodeLoader> {};
