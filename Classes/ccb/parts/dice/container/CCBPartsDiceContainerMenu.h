// @file The dice event menu's content: four buttons, each changing to the scene of its tag or, tagged -1, opening the help page.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsButtonSoundTap;

// Loaded from the layout "CCBPartsDiceContainerMenu" (`createFromCCB`), which holds the sound-tap
// buttons "ccbCtlBtn1_" to "ccbCtlBtn4_" ("pressedMenuButton:"), each tagged with a scene id or -1.
class CCBPartsDiceContainerMenu : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsDiceContainerMenu";
  static constexpr int kButtonCount = 4;
  static constexpr int kHelpTag = -1;
  static constexpr int kHelpPageKind = 389;
  static constexpr int kHelpPopupTag = 9988;
  static constexpr const char* kHelpTitle = "ヘルプ";

  static CCBPartsDiceContainerMenu* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceContainerMenu* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setAllBtnTouchPriority(int priority);
  void pressedMenuButton(CCObject* sender, CCControlEvent event);
  // The button of slot 0 to 3; null when the layout lacks it.
  CCBPartsButtonSoundTap* getButton(int slot) const;

 private:
  engine::RetainPtr<CCBPartsButtonSoundTap> m_buttons[kButtonCount];
};

class CCBPartsDiceContainerMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceContainerMenuBuilderLoader, CCBPartsDiceContainerMenu,
                                                   CCNodeLoader> {};
