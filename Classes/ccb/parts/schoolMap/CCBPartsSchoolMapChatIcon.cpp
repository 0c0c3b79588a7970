// @file The chat or appointment mark over a student at a place.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapChatIcon.h"

#include "Classes/core/GameDataRecords.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Switches a student's mark between chat, appointment and nothing, with an optional chip beside
// it. onAssignCCBMemberVariable binds the three sprites by their layout names, and onLoadCCB keeps
// the animation manager that plays their timelines. Both have to run before setChatIconType,
// because unbound sprites and a missing manager are skipped silently. setChatIconType sets the
// visibility first and then starts the matching fade-in through playAnimation, while chipFadeTo
// acts on the chip alone.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapChatIcon";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsSchoolMapChatIcon* CCBPartsSchoolMapChatIcon::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapChatIcon>(parent, reader);
}

CCBPartsSchoolMapChatIcon* CCBPartsSchoolMapChatIcon::createFromCCB() {
  // The cast yields null when the loaded root is not of this class, so callers have to check the
  // result.
  return dynamic_cast<CCBPartsSchoolMapChatIcon*>(Util::loadCustomParts(kLayout, CCBPartsSchoolMapChatIconBuilderLoader::loader()));
}

void CCBPartsSchoolMapChatIcon::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsSchoolMapChatIcon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapChatIcon::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSchoolMapChatIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteIconChat")) return bindMember(m_chat, node, kSource);
  if (isMemberName(name, "ccbSpriteIconAppointment")) return bindMember(m_appointment, node, kSource);
  if (isMemberName(name, "ccbSpriteChip")) return bindMember(m_chip, node, kSource);
  return false;
}

void CCBPartsSchoolMapChatIcon::setChatIconType(int status, bool withChip) {
  // An offered and an accepted appointment share one mark. With the accepted status and withChip
  // true, the chat sprite is hidden, the appointment sprite and the chip are shown, and
  // "appointmentFadeIn" plays.
  const bool chat = status == Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT;
  const bool appointment = status == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER ||
                           status == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED;
  if (!chat && !appointment) {
    show(m_chat.get(), false);
    show(m_appointment.get(), false);
    show(m_chip.get(), false);
    return;
  }
  m_withChip = withChip;
  show(m_chat.get(), chat);
  show(m_appointment.get(), appointment);
  show(m_chip.get(), withChip);
  playAnimation(chat ? kChatFadeIn : kAppointmentFadeIn);
}

void CCBPartsSchoolMapChatIcon::playAnimation(eAnimeType type) {
  const char* name = nullptr;
  switch (type) {
    case kChatFadeIn: name = "chatFadeIn"; break;
    case kChatFadeOut: name = "chatFadeOut"; break;
    case kAppointmentFadeIn: name = "appointmentFadeIn"; break;
    case kAppointmentFadeOut: name = "appointmentFadeOut"; break;
  }
  // A value outside the enum leaves the name null, and a layout may lack the timeline. In both
  // cases nothing plays and the visibility set before stays as it is.
  if (name && m_animationManager && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
  }
}

void CCBPartsSchoolMapChatIcon::chipFadeTo(unsigned char opacity) {
  if (!m_chip) return;
  // A fade still running would go on changing the opacity alongside the new one, so it is stopped
  // first.
  m_chip->stopAllActions();
  m_chip->runAction(CCFadeTo::create(0.2f, opacity));
}
