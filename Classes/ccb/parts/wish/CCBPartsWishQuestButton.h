// @file The tap button that starts a wish quest step.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares a layout node that owns a tap control and forwards its press to one delegate. The
// layout reader fills it through the assigner and resolver interfaces, so the control is there
// only after loading; the delegate is set separately by whoever shows the button.
class CCBPartsButtonSoundTap;
class CCBPartsWishQuestButtonDelegate;

// The tap control plays its own sound; the press then goes to the delegate.
class CCBPartsWishQuestButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuestButton";

  static CCBPartsWishQuestButton* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pressed(CCObject* sender, CCControlEvent event);
  void setTouchPriotity(int priority);
  // The receiver must outlive the button or be reset with nullptr, which pressed() checks for; the
  // button itself does not clear the pointer.
  void setDelegate(CCBPartsWishQuestButtonDelegate* delegate) { m_delegate = delegate; }
  CCBPartsButtonSoundTap* getTapButton() const { return m_tap.get(); }

 private:
  // Retained here, and null until the layout assigns "ccbCtlBtnTap_", so callers of getTapButton()
  // have to allow for null.
  engine::RetainPtr<CCBPartsButtonSoundTap> m_tap;
  CCBPartsWishQuestButtonDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsWishQuestButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestButtonBuilderLoader, CCBPartsWishQuestButton,
                                                   CCNodeLoader> {};
