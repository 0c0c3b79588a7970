// @file The PvP top's deck power panel: its layout, and the button to the PvP deck editor.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// A layout node whose only own behaviour is one button that leads to another scene. It resolves
// that button's selector but binds no members, so nothing drawn by the layout can be changed
// through this class. It needs neither a delegate nor any call after createFromCCB, apart from
// being added to a parent.
class CCBPartsPvpTopPower : public CCNode, public CCBSelectorResolver {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpTopPower";
  static constexpr int kDeckScene = 2200;

  static CCBPartsPvpTopPower* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpTopPower* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Empty because the panel registers no loaders of its own for nested parts; a custom part placed
  // in the layout would need its loader registered here.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // "deckSettingClicked:".
  void deckSettingClicked(CCObject* sender, CCControlEvent event);
};

class CCBPartsPvpTopPowerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpTopPowerBuilderLoader, CCBPartsPvpTopPower, CCNodeLoader> {
};
