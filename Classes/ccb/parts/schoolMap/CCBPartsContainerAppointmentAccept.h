// @file The popup body after an accepted appointment: the time left, how long the appointment holds, and where to meet.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBReader;
class CCLabelTTF;
class CCScale9Sprite;

// Read from "CCBPartsContainerAppointmentAccept.ccbi".
class CCBPartsContainerAppointmentAccept : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerAppointmentAccept";
  static constexpr float kAreaBackingPadding = 4.0f;
  static constexpr float kPlaceLabelGap = 2.0f;

  static CCBPartsContainerAppointmentAccept* create(CCNode* parent, CCBReader* reader);
  static CCBPartsContainerAppointmentAccept* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // `remaining` and `validEnd` are display texts; the meeting place is that of the chat's
  // appointment in the hand-over record, when known.
  void setDataInfo(const char* remaining, const char* validEnd, int chatId);

  CCLabelTTF* getEndTimeLabel() const { return m_endTime.get(); }
  CCLabelTTF* getValidEndLabel() const { return m_validEnd.get(); }
  CCLabelTTF* getAreaLabel() const { return m_area.get(); }
  CCLabelTTF* getPlaceLabel() const { return m_place.get(); }
  CCScale9Sprite* getAreaBacking() const { return m_backing.get(); }
  CCNode* getSubPositionNode() const { return m_subPosition.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_endTime;
  engine::RetainPtr<CCLabelTTF> m_validEnd;
  engine::RetainPtr<CCNode> m_position;
  engine::RetainPtr<CCNode> m_subPosition;
  engine::RetainPtr<CCScale9Sprite> m_backing;
  engine::RetainPtr<CCLabelTTF> m_area;
  engine::RetainPtr<CCLabelTTF> m_place;
};

class CCBPartsContainerAppointmentAcceptBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerAppointmentAcceptBuilderLoader,
                                                   CCBPartsContainerAppointmentAccept, CCNodeLoader> {};
