// @file The school map's appointment list button with its badge.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsSchoolMapAppointmentListIcon.ccbi": the button "ccbControlButtonBadge"
// ("pressedButton:"), the badge node "ccbNodeAppointmentBadge" and its text
// "ccbLabelAppointmentComplete". The list it opens belongs to the school map's screens.
class CCBPartsSchoolMapAppointmentListIcon : public CCNode,
                                            public CCBSelectorResolver,
                                            public CCBMemberVariableAssigner,
                                            public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapAppointmentListIcon";

  static CCBPartsSchoolMapAppointmentListIcon* create(CCNode* parent, CCBReader* reader);
  // Reads `layout` (".ccbi" added) as this class; the tutorial's copy has a layout of its own.
  static CCBPartsSchoolMapAppointmentListIcon* createFromCCB(const char* layout = kLayout);
  ~CCBPartsSchoolMapAppointmentListIcon() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // The button takes touches exactly when `enabled` is true.
  void setTouchEnabled(bool enabled);
  CCControlButton* getButton() const { return m_button.get(); }
  CCNode* getBadge() const { return m_badge.get(); }

  // "pressedButton:".
  void pressedButton(CCObject* sender, CCControlEvent event);

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCNode> m_badge;
  engine::RetainPtr<CCLabelTTF> m_badgeLabel;
};

class CCBPartsSchoolMapAppointmentListIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapAppointmentListIconBuilderLoader, CCBPartsSchoolMapAppointmentListIcon, CCNodeLoader> {};
