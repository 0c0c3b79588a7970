// @file One row of the appointment list: the appointed student, where to meet and the time left; its tap goes to the place.
#pragma once

#include <string>

#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares an appointment row that is a scene node and at the same time the object the layout
// reader asks for its selectors and members. The reader fills the node pointers first, then
// initAppointment fills the ids and drives the public setters, which can also be called one by
// one. The getters hand out plain pointers to the bound nodes, and these are null while the layout
// has not supplied the node. The loader class at the end ties the row type to the layout reader.
class CCBPartsSSCharaIcon;
class CCBReader;
class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;

// Read from "CCBPartsSchoolMapAppointmentCell.ccbi"; the end button ("pressedButton:") takes
// the popup container button priority on entering.
class CCBPartsSchoolMapAppointmentCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapAppointmentCell";
  // Added once to the measured area name; the sum serves both as the width of the backing and as
  // the x position of the place name.
  static constexpr float kAreaLabelPadding = 8.0f;

  static CCBPartsSchoolMapAppointmentCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapAppointmentCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Fills the row from the appointment and the master rows, at the clock's Japan reading.
  void initAppointment(const Work::MapAppointment& appointment);
  void setCharacterName(const char* name);
  // Also resizes the backing and moves the place name, so call it again whenever the area text
  // changes.
  void setAreaName(const char* name);
  void setPlaceName(const char* name);
  // Takes a duration in seconds, not a point in time; the caller subtracts the current time
  // itself.
  void setRemainTime(long secondsLeft);
  void setAppointmentComplete(bool complete);

  // "pressedButton:": the hand-over record takes the place and its area, and scene 5002 starts.
  void pressedButton(CCObject* sender, CCControlEvent event);

  // The three ids stay 0 until initAppointment has run.
  int getChatId() const { return m_chatId; }
  int getAppointmentId() const { return m_appointmentId; }
  int getPlaceId() const { return m_placeId; }
  CCLabelTTF* getCharacterNameLabel() const { return m_characterName.get(); }
  CCLabelTTF* getAreaNameLabel() const { return m_areaName.get(); }
  CCLabelTTF* getPlaceNameLabel() const { return m_placeName.get(); }
  CCLabelTTF* getRemainTimeLabel() const { return m_remainTime.get(); }
  CCNode* getCompleteNode() const { return m_complete.get(); }
  CCNode* getRemainTimeNode() const { return m_remainTimeNode.get(); }
  CCNode* getStudentNode() const { return m_student.get(); }
  CCNode* getStudentEmptyNode() const { return m_studentEmpty.get(); }
  CCBPartsSSCharaIcon* getIcon() const { return m_icon.get(); }
  CCSprite* getIconBackground() const { return m_iconBackground.get(); }
  CCSprite* getIconFrame() const { return m_iconFrame.get(); }
  CCControlButton* getButton() const { return m_button.get(); }

 private:
  // The pointers from here to m_remainTime are set by onAssignCCBMemberVariable and start out
  // null, which is why the code tests them before use.
  engine::RetainPtr<CCNode> m_studentEmpty;
  engine::RetainPtr<CCNode> m_student;
  engine::RetainPtr<CCSprite> m_iconBackground;
  engine::RetainPtr<CCBPartsSSCharaIcon> m_icon;
  engine::RetainPtr<CCSprite> m_iconFrame;
  engine::RetainPtr<CCLabelTTF> m_characterName;
  engine::RetainPtr<CCScale9Sprite> m_areaBackground;
  engine::RetainPtr<CCLabelTTF> m_areaName;
  engine::RetainPtr<CCLabelTTF> m_placeName;
  engine::RetainPtr<CCNode> m_complete;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCNode> m_remainTimeNode;
  engine::RetainPtr<CCLabelTTF> m_remainTime;
  int m_chatId { 0 };
  int m_appointmentId { 0 };
  int m_placeId { 0 };
};

// The class passes itself as the first template argument, so the shared base can build this very
// loader type; createFromCCB gets its loader here.
class CCBPartsSchoolMapAppointmentCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapAppointmentCellBuilderLoader,
                                                   CCBPartsSchoolMapAppointmentCell, CCNodeLoader> {};
