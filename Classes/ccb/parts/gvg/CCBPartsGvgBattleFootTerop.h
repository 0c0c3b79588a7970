// @file The own circle's belt at the bottom of the guild-battle screen: its resonance chance or combo.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleBeltTerop.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsGvgBattleFootTerop.ccbi" (members and timelines of `GvgBattleBeltTerop`).
class CCBPartsGvgBattleFootTerop : public GvgBattleBeltTerop {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleFootTerop";

  static CCBPartsGvgBattleFootTerop* create(CCNode* parent, CCBReader* reader);

 protected:
  const char* source() const override { return "Classes/ccb/parts/gvg/CCBPartsGvgBattleFootTerop"; }
};

class CCBPartsGvgBattleFootTeropBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleFootTeropBuilderLoader, CCBPartsGvgBattleFootTerop,
                                                   CCNodeLoader> {};
