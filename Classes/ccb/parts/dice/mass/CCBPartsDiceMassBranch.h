// @file A branch square of the dice board: the route challenge.
#pragma once

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

class CCBPartsDiceMassBranch : public CCBPartsDiceMass {
 public:
  static CCBPartsDiceMassBranch* create(CCNode* parent, CCBReader* reader);
  int kind() const override { return DiceMassKind::kMassBranch; }
};

class CCBPartsDiceMassBranchBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMassBranchBuilderLoader, CCBPartsDiceMassBranch, CCNodeLoader> {};
