// @file Popup content after a battle during a PvP event.
#include "Classes/ccb/parts/container/CCBPartsContainerPvpEvent.h"

#include <cstdio>
#include <string>

#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/container/CCBPartsCellGetMedal.h"
#include "Classes/core/Util.h"
#include "data/master/event/MEvent.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the event points won in a battle, the totals before and after, the distance to the next
// reward, and a row of medals. The layout loader binds the labels and nodes by name, after which
// setData writes the texts and setMedalList adds the medal cells. The two do not depend on each
// other.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerPvpEvent";

// The pattern must hold exactly one %d, matching the single int argument. Text beyond 127 bytes is
// cut off.
std::string format(const char* pattern, int value) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

CCBPartsContainerPvpEvent* CCBPartsContainerPvpEvent::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerPvpEvent>(parent, reader);
}

CCBPartsContainerPvpEvent* CCBPartsContainerPvpEvent::createFromCCB() {
  return dynamic_cast<CCBPartsContainerPvpEvent*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerPvpEventBuilderLoader::loader()));
}

bool CCBPartsContainerPvpEvent::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeMedal_")) return bindMember(m_nodeMedal, node, kSource);
  if (isMemberName(name, "ccbAddPoint_")) return bindMember(m_addPoint, node, kSource);
  if (isMemberName(name, "ccbBeforePoint_")) return bindMember(m_beforePoint, node, kSource);
  if (isMemberName(name, "ccbTotalPoint_")) return bindMember(m_totalPoint, node, kSource);
  if (isMemberName(name, "ccbNodeNext_")) return bindMember(m_nodeNext, node, kSource);
  if (isMemberName(name, "ccbLabelNext_")) return bindMember(m_labelNext, node, kSource);
  return false;
}

void CCBPartsContainerPvpEvent::setData(int added, int total, int next) {
  setText(m_addPoint.get(), format("対抗戦pt %d 獲得！", added));
  setText(m_totalPoint.get(), format("%d", total));
  // The total already includes the points just won: 30 added with a total of 130 shows 100 as the
  // earlier value.
  setText(m_beforePoint.get(), format("%d", total - added));
  // A distance below 1 means no reward is left to reach, so a fixed text replaces the countdown.
  setText(m_labelNext.get(), next < 1 ? std::string(kAllObtained) : format("次の報酬まで%dpt", next));
}

void CCBPartsContainerPvpEvent::setMedalList(const std::vector<Work::PvpBoxMedal>& medals) {
  MEvent event;
  // Each cell needs the id of the open event, so without one no cells are added and the node stays
  // in place.
  if (!m_nodeMedal || !Work::PvpWork::getOpenedPvpEvent(&event)) return;
  float width = 0;
  for (const Work::PvpBoxMedal& medal : medals) {
    CCBPartsCellGetMedal* cell = CCBPartsCellGetMedal::createFromCCB();
    if (!cell) continue;
    cell->setMedal(medal, event.eventId);
    cell->setPositionX(width);
    m_nodeMedal->addChild(cell);
    width += cell->getContentSize().width;
  }
  // Moves the node left by half the row, which centres the medals on the node's former position.
  // Three cells of width 40 sit at 0, 40 and 80, and the node moves by 60; an empty list moves
  // nothing.
  m_nodeMedal->setPositionX(m_nodeMedal->getPositionX() - width / 2);
}

CCBPartsContainerPvpEvent::~CCBPartsContainerPvpEvent() = default;
