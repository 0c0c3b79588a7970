// @file A school-map mission's title and time limit.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionDetail.h"

#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionDetailDelegate.h"
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows a mission's name and hides the time-limit parts when there is no limit. After the reader
// has bound the nodes, setMissionData stores the record, and pressedDetail hands that same pointer
// to the delegate on a tap that did not slide. Neither the record nor the delegate is owned, so
// both must outlive the cell's use of them.
const char* const kSource = "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionDetail";

}  // namespace

CCBPartsCellSchoolMapMissionDetail::~CCBPartsCellSchoolMapMissionDetail() { m_delegate = nullptr; }

CCBPartsCellSchoolMapMissionDetail* CCBPartsCellSchoolMapMissionDetail::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellSchoolMapMissionDetail>(parent, reader);
}

SEL_CCControlHandler CCBPartsCellSchoolMapMissionDetail::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Only names addressed to this cell are resolved; for another target the answer is null.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedDetail:")) return cccontrol_selector(&CCBPartsCellSchoolMapMissionDetail::pressedDetail);
  return nullptr;
}

bool CCBPartsCellSchoolMapMissionDetail::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeLimitTime")) return bindMember(m_nodeLimitTime, node, kSource);
  if (isMemberName(name, "ccbLabelMissionTitle")) return bindMember(m_labelMissionTitle, node, kSource);
  if (isMemberName(name, "ccbLabelLimitTime")) return bindMember(m_labelLimitTime, node, kSource);
  if (isMemberName(name, "ccbControlButton")) return bindButton(node, kSource);
  if (isMemberName(name, "ccbSpriteLine")) return bindMember(m_spriteLine, node, kSource);
  return false;
}

void CCBPartsCellSchoolMapMissionDetail::setMissionData(const SchoolMapMissionData* mission) {
  m_mission = mission;
  takeContainerButtonPriority();
  // A null mission clears the title, so a reused cell does not keep the previous name.
  if (m_labelMissionTitle) m_labelMissionTitle->setString(mission ? mission->name.c_str() : "");
  // -1 is the record's mark for "no limit", so 0 or 600 would both show the limit node and its
  // line. A null mission counts as unlimited.
  const bool limited = mission && mission->limitTime != -1;
  if (m_nodeLimitTime) m_nodeLimitTime->setVisible(limited);
  if (m_spriteLine) m_spriteLine->setVisible(limited);
}

void CCBPartsCellSchoolMapMissionDetail::pressedDetail(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The slide flag comes from the base's touch handlers; without this test a drag that ends on the
  // button would open the details.
  if (hasMoved() || !m_delegate) return;
  m_delegate->pressedMissionDetail(m_mission, this);
}
