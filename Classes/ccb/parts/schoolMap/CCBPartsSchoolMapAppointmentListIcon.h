// @file The school map's appointment list button with its badge.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SchoolMapRecords.h"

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
// "ccbLabelAppointmentComplete". The badge counts the due appointments of the hand-over
// record; the button opens the list of appointed students.
class CCBPartsSchoolMapAppointmentListIcon : public CCNode,
                                            public CCBSelectorResolver,
                                            public CCBMemberVariableAssigner,
                                            public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapAppointmentListIcon";
  static constexpr float kListWidth = 270.0f;
  static constexpr float kListMargin = 15.0f;
  static constexpr float kRowHeight = 70.0f;
  static constexpr const char* kListTitle = "約束している生徒一覧";

  enum eAnimeType { kAnimeNone = 0, kAnimeScaleIn = 1, kAnimeFadeIn = 2, kAnimeFadeOut = 3 };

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

  // Reads the appointment maximum, copies the hand-over record's appointments and shows the
  // number of due ones ("%d"); the badge hides when none is due.
  void initBadge();
  void playAnimation(eAnimeType type);
  // The list popup: one row per appointment in a container 270 wide and 15 + 70 per row high,
  // shown in a titled single-button popup on the running scene; the badge is recounted.
  void createAppointmentStudentsPopUp();
  int getDueCount() const { return m_dueCount; }
  int getMaxCount() const { return m_maxCount; }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  CCLabelTTF* getBadgeLabel() const { return m_badgeLabel.get(); }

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
  std::vector<Work::MapAppointment> m_appointments;
  int m_maxCount { -1 };
  int m_dueCount { 0 };
};

class CCBPartsSchoolMapAppointmentListIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapAppointmentListIconBuilderLoader, CCBPartsSchoolMapAppointmentListIcon, CCNodeLoader> {};
