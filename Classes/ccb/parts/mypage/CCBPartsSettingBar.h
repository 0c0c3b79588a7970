// @file A six-step level bar of the settings screen.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsSettingBarDelegate;
class CCControlButton;

// Buttons "ccbSettingBtn0" to "ccbSettingBtn5" (tags 0-5, selector "pressed:"); the button of
// the current level is disabled. The bar's own tag names what it sets (100 music, 200 effects,
// 300 voices).
class CCBPartsSettingBar : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kLevels = 6;

  static CCBPartsSettingBar* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDefaultValue(int level);
  int getValue() const { return m_value; }
  // Not owned.
  void setDelegate(CCBPartsSettingBarDelegate* delegate) { m_delegate = delegate; }
  CCControlButton* getButton(int level) const;

  void pressedButton(CCObject* sender, CCControlEvent event);

 private:
  engine::RetainPtr<CCControlButton> m_buttons[kLevels];
  CCBPartsSettingBarDelegate* m_delegate { nullptr };
  int m_value { 0 };
};

class CCBPartsSettingBarBuilderLoder
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSettingBarBuilderLoder, CCBPartsSettingBar, CCNodeLoader> {};
