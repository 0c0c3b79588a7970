// @file The start square of a dice map.
#pragma once

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

// Reports kind 7, by which the start square is told from the others, and takes all other behaviour
// from the base square.
class CCBPartsDiceMassStart : public CCBPartsDiceMass {
 public:
  static CCBPartsDiceMassStart* create(CCNode* parent, CCBReader* reader);
  int kind() const override { return DiceMassKind::kMassStart; }
};

class CCBPartsDiceMassStartBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMassStartBuilderLoader, CCBPartsDiceMassStart, CCNodeLoader> {};
