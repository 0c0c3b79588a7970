// @file The enemy circle's belt at the top of the guild-battle screen: its resonance chance or combo.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleBeltTerop.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsGvgBattleHeadTeropDelegate;

// Read from "CCBPartsGvgBattleHeadTerop.ccbi" (members and timelines of `GvgBattleBeltTerop`).
// The end of its resonance chance asks the delegate to hide the belt.
class CCBPartsGvgBattleHeadTerop : public GvgBattleBeltTerop {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleHeadTerop";

  static CCBPartsGvgBattleHeadTerop* create(CCNode* parent, CCBReader* reader);

  // Not retained.
  void setDelegate(CCBPartsGvgBattleHeadTeropDelegate* delegate) { m_delegate = delegate; }

 protected:
  const char* source() const override { return "Classes/ccb/parts/gvg/CCBPartsGvgBattleHeadTerop"; }
  void resonanceEnded() override;

 private:
  CCBPartsGvgBattleHeadTeropDelegate* m_delegate { nullptr };
};

class CCBPartsGvgBattleHeadTeropBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleHeadTeropBuilderLoader, CCBPartsGvgBattleHeadTerop,
                                                   CCNodeLoader> {};
