// @file The guild-battle screen's small button asking for a life heal.
#pragma once

#include "Classes/ccb/parts/gvg/CCBPartsGvgHealButtonBase.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsGvgHealBtnDelegate;

// Read from "CCBPartsGvgHealBtn.ccbi"; its button calls "pressedHealLife:".
class CCBPartsGvgHealBtn : public CCBPartsGvgHealButtonBase {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgHealBtn";

  static CCBPartsGvgHealBtn* create(CCNode* parent, CCBReader* reader);
  // Not retained.
  void setDelegate(CCBPartsGvgHealBtnDelegate* delegate) { m_delegate = delegate; }

 protected:
  const char* selectorName() const override { return "pressedHealLife:"; }
  void press() override;

 private:
  CCBPartsGvgHealBtnDelegate* m_delegate { nullptr };
};

class CCBPartsGvgHealBtnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgHealBtnBuilderLoader, CCBPartsGvgHealBtn, CCNodeLoader> {};
