// @file The guild-battle screen's small button asking for the BP recovery menu.
#pragma once

#include "Classes/ccb/parts/gvg/CCBPartsGvgHealButtonBase.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsGvgBpHealMenuBtnDelegate;

// Read from "CCBPartsGvgBpHealMenuBtn.ccbi"; its button calls "pressedHealBp:".
class CCBPartsGvgBpHealMenuBtn : public CCBPartsGvgHealButtonBase {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBpHealMenuBtn";

  static CCBPartsGvgBpHealMenuBtn* create(CCNode* parent, CCBReader* reader);
  // Not retained.
  void setDelegate(CCBPartsGvgBpHealMenuBtnDelegate* delegate) { m_delegate = delegate; }

 protected:
  const char* selectorName() const override { return "pressedHealBp:"; }
  void press() override;

 private:
  CCBPartsGvgBpHealMenuBtnDelegate* m_delegate { nullptr };
};

class CCBPartsGvgBpHealMenuBtnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBpHealMenuBtnBuilderLoader, CCBPartsGvgBpHealMenuBtn, CCNodeLoader> {};
