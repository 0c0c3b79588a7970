// @file The wish-event point gauge: fifteen pips.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/layout/RetainPtr.h"

// Declares a row of pips that the layout loader creates and fills, one retained sprite per slot.
// Callers set the count after loading; there is no getter for it, so whoever needs the number
// keeps it.
class CCSprite;

// Read from the layout "CCBPartsGaugeWishPvp".
class CCBPartsGaugeWishPvp : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr int kPipCount = 15;

  ~CCBPartsGaugeWishPvp() override;
  static CCBPartsGaugeWishPvp* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the first min(points, 15) pips and hides the rest.
  void setPvpPoint(int points);

  // Null for an index outside 0 to 14, and also for a slot the layout has not filled.
  CCSprite* getPip(int index) const { return index >= 0 && index < kPipCount ? m_ccbSpriteBp[index].get() : nullptr; }

 private:
  // Slot i holds the sprite the layout numbers i + 1.
  engine::RetainPtr<CCSprite> m_ccbSpriteBp[kPipCount];
};

class CCBPartsGaugeWishPvpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGaugeWishPvpBuilderLoader, CCBPartsGaugeWishPvp,
                                                   CCNodeLoader> {};
