// @file One student standing at a place.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacter.h"

#include <climits>

#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapChatIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/school/MAppointment.h"
#include "data/master/school/MChatAppointment.h"
#include "data/master/school/MChatDetail.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Puts a student's figure, speech balloon and chat icon at a place and turns a press into the
// action for the student's status. setCharacterData must come before createChara: it picks the
// spoken lines and settles the status against a daily time window, and the figure is then built
// from m_data. While the node is on stage, update watches that window and withdraws the chips or
// the invitation when it closes. Presses reach the delegate directly or through one server request
// at a time, whose callback clears m_pending and carries on.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacter";
// Indexed by eAnimeType, so the order must follow that enum. The leading null is no timeline, and
// the range check in playAnimation keeps it from being played.
const char* const kAnimeNames[] = { nullptr, "FukidashiIn", "FukidashiOut", "Default Timeline" };
const char* const kFigureLayout = "CCBPartsCommonChara";
constexpr float kIconTop = 260.0f;
constexpr float kBalloonAboveIcon = 40.0f;

struct Balloon {
  const char* image;
  float x;
  float scaleX;
};
// Indexed by eFukidashi. The first and last rows share one image: the last mirrors it with a scale
// of -1 and sits at -70 instead of 70.
const Balloon kBalloons[] = {
  { "ui_schoolmap_balloon_001.png", 70.0f, 1.0f },
  { "ui_schoolmap_balloon_003.png", 0.0f, 1.0f },
  { "ui_schoolmap_balloon_001.png", -70.0f, -1.0f },
};

long nowUtc() { return ZelvothTime::sharedTime()->getNowTimeUTC(); }

}  // namespace

CCBPartsSchoolMapPlaceCharacter* CCBPartsSchoolMapPlaceCharacter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapPlaceCharacter>(parent, reader);
}

CCBPartsSchoolMapPlaceCharacter* CCBPartsSchoolMapPlaceCharacter::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapPlaceCharacter*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapPlaceCharacterBuilderLoader::loader()));
}

CCBPartsSchoolMapPlaceCharacter::~CCBPartsSchoolMapPlaceCharacter() {
  // The manager, the figure and the work object were each given this node as delegate; all three
  // let go of it here, so none calls into a destroyed node.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  if (m_figure) m_figure->setDelegate(nullptr);
  m_work.setDelegate(nullptr);
}

void CCBPartsSchoolMapPlaceCharacter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Set ahead of the reader check, so request callbacks are wired up even when there is no reader.
  m_work.setDelegate(this);
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapChatIcon", CCBPartsSchoolMapChatIconBuilderLoader::loader());
}

void CCBPartsSchoolMapPlaceCharacter::onEnter() {
  CCNode::onEnter();
  // The time window is watched only on stage. One that closes while the node is off stage is
  // noticed at the first update after it returns.
  scheduleUpdate();
}

void CCBPartsSchoolMapPlaceCharacter::onExit() {
  unscheduleUpdate();
  CCNode::onExit();
}

SEL_MenuHandler CCBPartsSchoolMapPlaceCharacter::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapPlaceCharacter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCharacter:")) return cccontrol_selector(&CCBPartsSchoolMapPlaceCharacter::pressedCharacter);
  return nullptr;
}

bool CCBPartsSchoolMapPlaceCharacter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeLightChat")) return bindMember(m_balloonNode, node, kSource);
  if (isMemberName(name, "ccbSpriteLightChat")) return bindMember(m_balloon, node, kSource);
  if (isMemberName(name, "ccbLabelLightChat")) return bindMember(m_label, node, kSource);
  if (isMemberName(name, "ccbPartsSchoolMapChatIcon")) return bindMember(m_icon, node, kSource);
  if (isMemberName(name, "ccbNodeCharacter")) return bindMember(m_figureNode, node, kSource);
  if (isMemberName(name, "ccbCtlButtonCharacter")) return bindMember(m_button, node, kSource);
  return false;
}

void CCBPartsSchoolMapPlaceCharacter::setCharacterData(const Data::SchoolMapCharacterData& student) {
  m_data = student;
  m_chip = student.chipCount > 0;
  m_limitCheck = false;
  Data::SchoolDataWork school;
  const int status = student.characterStatus;
  if (status != Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_DONE) {
    m_serifs = school.getMSerifListFromSerifGroupId(student.chat.serifGroupId);
  } else {
    // A finished appointment takes its lines from its own row, and only with remainFlg above 0.
    // Otherwise the list stays empty and no balloon opens.
    MAppointment appointment;
    m_serifs.clear();
    if (school.getMAppointment(&appointment, student.appointmentId) && appointment.remainFlg > 0) {
      m_serifs = school.getMSerifListFromSerifGroupId(appointment.remainSerifGroupId);
    }
  }
  const long now = nowUtc();
  if (status == Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT && m_chip) {
    // Only a chat with chips has a window to watch. If no row fits the present time, the student
    // can still chat, but without chips.
    MChatDetail detail;
    const bool found = school.getMChatDetailInTime(&detail, student.chat.chatId, now);
    if (found) {
      m_windowStart = detail.startTime;
      m_windowEnd = detail.endTime;
    }
    // isInTime reads the two window members, so they have to be filled before this line.
    m_limitCheck = found && isInTime();
    if (!m_limitCheck) m_chip = false;
  } else if (status == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER) {
    // An offer depends on its window as a whole: outside it the status falls to NOTHING, and a
    // press then only plays a spoken line.
    MChatAppointment invitation;
    const bool found = school.getMChatAppointmentInTime(&invitation, student.chat.chatId, now);
    if (found) {
      m_windowStart = invitation.startTime;
      m_windowEnd = invitation.endTime;
    }
    m_limitCheck = found && isInTime();
    if (!m_limitCheck) m_data.characterStatus = Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING;
  }
}

bool CCBPartsSchoolMapPlaceCharacter::isInTime() const {
  // Reads the clock anew on each call, so a window that passed in setCharacterData can fail later
  // in update.
  return ZelvothTime::inDailyWindowOfRow(nowUtc(), m_windowStart, m_windowEnd);
}

void CCBPartsSchoolMapPlaceCharacter::update(float /*dt*/) {
  if (!m_limitCheck || isInTime()) return;
  // Clearing the flag makes the withdrawal happen once. A window that opens again is not picked up
  // until setCharacterData runs again.
  m_limitCheck = false;
  // A chat loses only its chips and can still be started, while an offer is withdrawn altogether.
  if (m_data.characterStatus == Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT) {
    setIsRewordChip(false);
    return;
  }
  if (m_data.characterStatus == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER) {
    m_data.characterStatus = Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING;
    setChatIconType(Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING, m_chip);
  }
}

void CCBPartsSchoolMapPlaceCharacter::createChara() {
  if (!m_figureNode) return;
  auto* figure = dynamic_cast<CCBPartsCommonChara*>(Util::loadCustomParts(kFigureLayout, CCBPartsCommonCharaBuilderLoader::loader()));
  if (!figure) return;
  if (m_figure) m_figure->setDelegate(nullptr);
  m_figure.reset(figure);
  // The delegate is set before the character, so a load that ended within the next call would
  // still be reported to endCharaDL.
  m_figure->setDelegate(this);
  m_figure->setCharacterFromMaster(m_data.chat.characterId, m_data.chat.costumeType, m_data.chat.poseType,
                                   m_data.chat.faceType, false, false);
  m_figure->setScale(kFigureScale);
  m_figureNode->addChild(m_figure.get());
  const CCSize size = m_figure->getContentSize();
  // A first placement from the content size, which endCharaDL refines. At a scale of 0.5, a figure
  // of 200 by 400 puts the icon at x -100 and y 260 - 200 = 60, with the balloon 40 higher at 100.
  if (m_icon) m_icon->setPosition(CCPoint(-(size.width * kFigureScale), kIconTop - size.height * kFigureScale));
  if (m_balloonNode && m_icon) m_balloonNode->setPositionY(m_icon->getPositionY() + kBalloonAboveIcon);
  // Marks the fade whose end brings up the chat icon, and is set before the fade starts so that
  // endCharaFade finds it.
  m_fade = kFadeFirst;
  m_figure->startFade(0, 1, kFadeSeconds);
  if (m_first) playAnimation(kAnimeFukidashiIn);
}

void CCBPartsSchoolMapPlaceCharacter::endCharaDL(bool success) {
  if (success && m_figure) {
    // The body image gives the real height: 400 at a scale of 0.5 puts the icon at y 200 and the
    // balloon at 240. After a failed download the first placement stays, but the delegate is told
    // either way.
    const float height = m_figure->getBodyImageSize().height * kFigureScale;
    if (m_icon) m_icon->setPositionY(height);
    if (m_balloonNode) m_balloonNode->setPositionY(height + kBalloonAboveIcon);
  }
  if (m_delegate) m_delegate->endDLCharacter(success);
}

void CCBPartsSchoolMapPlaceCharacter::endCharaFade() {
  // The icon waits for the figure's first fade and uses the status of this moment, so an offer
  // withdrawn during the fade does not show. This test must come before m_fade is reset.
  if (m_fade == kFadeFirst) setChatIconType(m_data.characterStatus, m_chip);
  // A finished fade-out keeps kFadeOut on purpose of the press check: a hidden student ignores
  // presses until a fade-in has ended.
  if (m_fade == kFadeFirst || m_fade == kFadeIn) m_fade = kFadeNone;
}

void CCBPartsSchoolMapPlaceCharacter::fadeIn(float seconds) {
  m_fade = kFadeIn;
  if (m_figure) m_figure->startFade(0, 1, seconds);
}

void CCBPartsSchoolMapPlaceCharacter::fadeOut(float seconds) {
  m_fade = kFadeOut;
  if (m_figure) m_figure->startFade(1, 0, seconds);
}

void CCBPartsSchoolMapPlaceCharacter::fadeOutIcon() {
  const int status = m_data.characterStatus;
  if (m_icon) {
    if (status == Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT) m_icon->playAnimation(CCBPartsSchoolMapChatIcon::kChatFadeOut);
    if (status == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER ||
        status == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED) {
      m_icon->playAnimation(CCBPartsSchoolMapChatIcon::kAppointmentFadeOut);
    }
    // Chips are faded out whatever the status, while the timelines above exist only for chats and
    // appointments.
    m_icon->chipFadeTo(0);
  }
  playAnimation(kAnimeDefault);
}

void CCBPartsSchoolMapPlaceCharacter::fadeInIcon() {
  const int status = m_data.characterStatus;
  if (!m_icon) return;
  if (status == Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT) m_icon->playAnimation(CCBPartsSchoolMapChatIcon::kChatFadeIn);
  if (status == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER ||
      status == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED) {
    m_icon->playAnimation(CCBPartsSchoolMapChatIcon::kAppointmentFadeIn);
  }
  // Chips come back only if they still apply, as update may have withdrawn them while the icon was
  // hidden.
  if (m_chip) m_icon->chipFadeTo(255);
}

void CCBPartsSchoolMapPlaceCharacter::defaultFace() {
  if (m_figure) m_figure->setFace(m_data.chat.faceType);
}

void CCBPartsSchoolMapPlaceCharacter::playAnimation(eAnimeType type) {
  if (type <= kAnimeNone || type > kAnimeDefault || !m_animationManager) return;
  if (type == kAnimeFukidashiIn) {
    // With no lines the timeline is not started, so no empty balloon opens; it also keeps the
    // modulo below from dividing by zero.
    if (m_serifs.empty()) return;
    // The remainder turns the random number into an index: with 3 lines, 7 gives 7 % 3 = 1, the
    // second line.
    const int pick = Util::createRand(0, INT_MAX) % static_cast<int>(m_serifs.size());
    if (m_label) m_label->setString(m_serifs[pick].serif);
  }
  m_animationManager->runAnimationsForSequenceNamed(kAnimeNames[type]);
}

void CCBPartsSchoolMapPlaceCharacter::adjustFukidashi(eFukidashi side) {
  // Guards the table index below; a side outside the range leaves the balloon as it is.
  if (side < kFukidashiRight || side > kFukidashiLeft) return;
  const Balloon& balloon = kBalloons[side];
  if (m_balloonNode) m_balloonNode->setPositionX(balloon.x);
  if (!m_balloon) return;
  Zorvik::CCB::Parts::showLookedUpImage(m_balloon.get(), balloon.image);
  m_balloon->setScaleX(balloon.scaleX);
}

void CCBPartsSchoolMapPlaceCharacter::setTouchEnabled(bool enabled) {
  if (!m_button) return;
  m_button->setEnabled(enabled);
  m_button->setTouchEnabled(enabled);
}

void CCBPartsSchoolMapPlaceCharacter::setChatIconType(int status, bool chip) {
  // Kept in step with the icon, because pressedCharacter and update decide by these two members
  // and not by what is shown.
  m_data.characterStatus = status;
  m_chip = chip;
  if (m_icon) m_icon->setChatIconType(status, chip);
}

void CCBPartsSchoolMapPlaceCharacter::setIsRewordChip(bool chip) {
  // The status stays as it is: a chat without chips skips the server request at the next press.
  m_chip = chip;
  if (m_icon) m_icon->chipFadeTo(chip ? 255 : 0);
}

bool CCBPartsSchoolMapPlaceCharacter::scrollIsMoving() const {
  // The nearest scroll view among the ancestors decides, so a drag that ends on a student is not
  // taken for a press. Outside a scroll view nothing blocks the press.
  for (CCNode* node = getParent(); node; node = node->getParent()) {
    if (auto* view = dynamic_cast<CCBPartsScrollTemplateView*>(node)) return view->isMoved() || view->isDragging();
  }
  return false;
}

bool CCBPartsSchoolMapPlaceCharacter::sendOnce(bool (Work::SchoolWork::*request)(int)) {
  if (m_pending) {
    CCLog("%s", kPendingText);
    return false;
  }
  // A request that returns false leaves m_pending false, so the next press can try again. After
  // true, further presses are turned away until a callback clears it.
  m_pending = (m_work.*request)(m_data.chat.chatId);
  return m_pending;
}

void CCBPartsSchoolMapPlaceCharacter::pressedCharacter(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Presses count only when someone is listening, no fade is running and the list is at rest.
  if (!m_delegate || m_fade != kFadeNone || scrollIsMoving()) return;
  switch (m_data.characterStatus) {
    case Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING:
      playAnimation(kAnimeFukidashiIn);
      return;
    case Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT:
      // With chips the server is asked first and the chat starts from callbackApiMapChat with the
      // result; without them it starts at once with a null result.
      if (m_chip) {
        sendOnce(&Work::SchoolWork::ApiRequestMapChat);
        return;
      }
      m_delegate->startChat(m_data, this, nullptr);
      return;
    case Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER:
      m_delegate->startAppointmentBefore(m_data, this);
      return;
    case Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED:
      // The meeting goes on in callbackApiMapAppointmentClear, once the server has answered with
      // the rewards.
      sendOnce(&Work::SchoolWork::ApiRequestMapAppointmentClear);
      return;
    default:
      return;
  }
}

void CCBPartsSchoolMapPlaceCharacter::callbackApiMapChat(Work::MapChatParam result) {
  // Cleared before the delegate is called, so a new request is possible from within that call.
  m_pending = false;
  // The pointer refers to this function's own parameter and is valid only until it returns; a
  // delegate that needs the result later must copy it.
  if (m_delegate) m_delegate->startChat(m_data, this, &result);
}

void CCBPartsSchoolMapPlaceCharacter::callbackApiMapAppointmentClear(Work::MapAppointmentClearParam result,
                                                                     std::vector<Work::MapAppointment> appointments) {
  m_pending = false;
  // Only the reward list of the result is passed on, together with the appointments from the
  // answer.
  if (m_delegate) m_delegate->startAppointmentAfter(m_data, this, result.rewardList, appointments);
}
