// @file The popup body after an accepted appointment.
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerAppointmentAccept.h"

#include <cstdio>
#include <string>

#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/core/Util.h"
#include "data/work/SchoolDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the popup body for an accepted appointment. setDataInfo first writes the two time texts,
// then looks up the meeting place from the chat id and lays out the area and place labels side by
// side. The place is optional: if a lookup fails, the times still stand and the place labels keep
// what the layout gave them.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsContainerAppointmentAccept";
// Used as a printf format with exactly one %s, the end time. Any edit must keep that single
// placeholder, and a literal percent sign would have to be doubled.
const char* const kValidEndFormat =
    "※この約束は現在の時間帯(%sまで)\n　のみ有効です。この時間を過ぎると\n　報酬を受け取ることができません。";

}  // namespace

CCBPartsContainerAppointmentAccept* CCBPartsContainerAppointmentAccept::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerAppointmentAccept>(parent, reader);
}

CCBPartsContainerAppointmentAccept* CCBPartsContainerAppointmentAccept::createFromCCB() {
  return dynamic_cast<CCBPartsContainerAppointmentAccept*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerAppointmentAcceptBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsContainerAppointmentAccept::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsContainerAppointmentAccept::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsContainerAppointmentAccept::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelAppointmentEndTime_")) return bindMember(m_endTime, node, kSource);
  if (isMemberName(name, "ccbLabelCharacterEndTime_")) return bindMember(m_validEnd, node, kSource);
  if (isMemberName(name, "ccbPostionNode_")) return bindMember(m_position, node, kSource);
  if (isMemberName(name, "ccbSubPostionNode_")) return bindMember(m_subPosition, node, kSource);
  if (isMemberName(name, "ccbSubPostion9Sprite_")) return bindMember(m_backing, node, kSource);
  if (isMemberName(name, "ccbSubPostionArea_")) return bindMember(m_area, node, kSource);
  if (isMemberName(name, "ccbSubPostionPlace_")) return bindMember(m_place, node, kSource);
  return false;
}

void CCBPartsContainerAppointmentAccept::setDataInfo(const char* remaining, const char* validEnd, int chatId) {
  if (m_endTime) m_endTime->setString(("残り " + std::string(remaining ? remaining : "")).c_str());
  if (m_validEnd) {
    // snprintf cuts the text to this buffer, so a long end time cannot write past it.
    char text[512];
    std::snprintf(text, sizeof text, kValidEndFormat, validEnd ? validEnd : "");
    m_validEnd->setString(text);
  }
  Work::MapAppointment appointment;
  // Each lookup needs the result of the one before: chat to appointment, end place to place, then
  // place to area.
  if (!Work::SchoolWork::getMapAppointment(&appointment, chatId)) return;
  Data::SchoolDataWork school;
  MPlace place;
  MArea area;
  if (!school.getMPlace(&place, appointment.endPlaceId) || !school.getMArea(&area, place.areaId)) return;
  if (!m_area || !m_place) return;
  // Both texts are set before any width is read, because a label's content size follows its text.
  m_area->setString(area.areaName);
  m_place->setString(place.placeName);
  // With an area label 80 wide the backing becomes 84. If its x is 10, the place label goes to 10
  // + 84 + 2 = 96.
  const float backing = m_area->getContentSize().width + kAreaBackingPadding;
  // Without a backing sprite the area label's own x serves as the left edge.
  const float left = m_backing ? m_backing->getPositionX() : m_area->getPositionX();
  if (m_backing) m_backing->setPreferredSize(CCSizeMake(backing, m_backing->getContentSize().height));
  m_place->setPositionX(left + backing + kPlaceLabelGap);
  if (m_subPosition) {
    // The node takes the width of the whole row and keeps its height: a backing of 84, the gap of
    // 2 and a place label of 50 make 136.
    m_subPosition->setContentSize(CCSizeMake(backing + kPlaceLabelGap + m_place->getContentSize().width,
                                             m_subPosition->getContentSize().height));
  }
}
