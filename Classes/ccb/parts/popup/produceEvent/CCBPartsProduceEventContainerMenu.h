// @file The event menu's content: four buttons that report their tag (home, gacha, shop, the event's top).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsButtonSoundTap;
class CCBPartsProduceEventContainerMenuDelegate;

// Loaded from the layout "CCBPartsProduceEventContainerMenu" (`createFromCCB`), which holds the
// sound-tap buttons "ccbControllButton1" to "ccbControllButton4" ("pressedButton:"), tagged 0 to 3.
class CCBPartsProduceEventContainerMenu : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsProduceEventContainerMenu";
  static constexpr int kButtonCount = 4;

  static CCBPartsProduceEventContainerMenu* create(CCNode* parent, CCBReader* reader);
  static CCBPartsProduceEventContainerMenu* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not retained; nothing is told without one.
  void setDelegate(CCBPartsProduceEventContainerMenuDelegate* delegate) { m_delegate = delegate; }
  void pressedButton(CCObject* sender, CCControlEvent event);
  // The button of slot 0 to 3; null when the layout lacks it.
  CCBPartsButtonSoundTap* getButton(int slot) const;

 private:
  CCBPartsProduceEventContainerMenuDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCBPartsButtonSoundTap> m_buttons[kButtonCount];
};

class CCBPartsProduceEventContainerMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceEventContainerMenuBuilderLoader,
                                                   CCBPartsProduceEventContainerMenu, CCNodeLoader> {};
