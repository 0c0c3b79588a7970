// @file The school map's appointment list button with its badge.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon.h"

#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon";

}  // namespace

CCBPartsSchoolMapAppointmentListIcon* CCBPartsSchoolMapAppointmentListIcon::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapAppointmentListIcon>(parent, reader);
}

CCBPartsSchoolMapAppointmentListIcon* CCBPartsSchoolMapAppointmentListIcon::createFromCCB(const char* layout) {
  return dynamic_cast<CCBPartsSchoolMapAppointmentListIcon*>(
      Util::loadCustomParts(kLayout, layout, CCBPartsSchoolMapAppointmentListIconBuilderLoader::loader()));
}

CCBPartsSchoolMapAppointmentListIcon::~CCBPartsSchoolMapAppointmentListIcon() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsSchoolMapAppointmentListIcon::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsSchoolMapAppointmentListIcon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapAppointmentListIcon::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsSchoolMapAppointmentListIcon::pressedButton);
  return nullptr;
}

bool CCBPartsSchoolMapAppointmentListIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbControlButtonBadge")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbNodeAppointmentBadge")) return bindMember(m_badge, node, kSource);
  if (isMemberName(name, "ccbLabelAppointmentComplete")) return bindMember(m_badgeLabel, node, kSource);
  return false;
}

void CCBPartsSchoolMapAppointmentListIcon::setTouchEnabled(bool enabled) {
  if (!m_button) return;
  m_button->setTouchEnabled(enabled);
  m_button->setEnabled(enabled);
}

void CCBPartsSchoolMapAppointmentListIcon::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The appointment list popup comes with the school map's screens; the tutorial's copy takes no touches.
}
