// @file One mini character's communication panel.
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothCommunication.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "Classes/ccb/parts/miniVoth/VothCommunicationRules.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsCharaParamUpMoji.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothComConfirmContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Runs a mini character's communication panel: its buttons, its countdown and the requests that
// cancel or clear a communication. setCharacterInfo supplies the character and leads to
// setCommuStatus, which reads the user data and either shows the panel as free, counts down to
// m_end or sends a clear request. A clear answer goes to the delegate, and updateCommuStatus and
// endClearCommunication then finish the sequence. m_free decides what the communication button
// does, and m_clearPending stops a second clear request until that sequence ends. Separately, a
// timer plays random gimmicks on the character while the panel is in the scene.
const char* const kSource = "CCBPartsVothCommunication";

long nowTime() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

// The common gimmicks the panel draws from.
bool isLotteryGimmick(int gimmickId) { return gimmickId >= 4 && gimmickId <= 6; }

}  // namespace

// The panel owns its work object and is its delegate, so answers to the API requests arrive at the
// callbackApi methods below.
CCBPartsVothCommunication::CCBPartsVothCommunication() : m_work(std::make_unique<Work::MiniVothWork>()) {
  m_work->setDelegate(this);
}

CCBPartsVothCommunication::~CCBPartsVothCommunication() {
  m_work->setDelegate(nullptr);
  // The animation manager may have been given another delegate since loading, so it is cleared
  // only if it still points here.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  m_delegate = nullptr;
}

CCBPartsVothCommunication* CCBPartsVothCommunication::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCommunication>(parent, reader);
}

CCBPartsVothCommunication* CCBPartsVothCommunication::createFromCCB() {
  return dynamic_cast<CCBPartsVothCommunication*>(
      Util::loadCustomParts(kLayout, CCBPartsVothCommunicationBuilderLoader::loader()));
}

void CCBPartsVothCommunication::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // The layout reader finds custom classes by name, so this loader must be registered for a nested
  // CCBPartsVothCharaStatus to be built and bound to m_status.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsVothCharaStatus",
                                                         CCBPartsVothCharaStatusBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsVothCommunication::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothCommunication::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // One handler serves the panel's buttons; pressedButton tells them apart by their tags.
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothCommunication::pressedButton);
  return nullptr;
}

bool CCBPartsVothCommunication::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCommuRestNode_")) return bindMember(m_restNode, node, kSource);
  if (isMemberName(name, "ccbCommuRestLabel_")) return bindMember(m_restLabel, node, kSource);
  if (isMemberName(name, "ccbCommuButton_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbPartsVothCharaStatus_")) return bindMember(m_status, node, kSource);
  if (isMemberName(name, "ccbArrowNode_")) return bindMember(m_arrowNode, node, kSource);
  return false;
}

void CCBPartsVothCommunication::onEnter() {
  CCNode::onEnter();
  if (m_arrowNode) {
    int decks = 0;
    for (const IUserMinivothDeck& deck : MiniVothUtil::getIUserMinivothDeckList()) {
      if (deck.minivothCharacterId != 0) ++decks;
    }
    // Decks without a character are not counted. If the util returns 5, three filled decks give 2
    // and show the arrow, while four give 1 and hide it.
    m_arrowNode->setVisible(MiniVothUtil::getDeckNoEmptyDeckForGrowth() - decks > 1);
  }
  // Guards against scheduling the gimmick timer twice; onExit resets the flag so that a later
  // onEnter starts it again.
  if (m_lotteryRunning) return;
  m_lotteryRunning = true;
  schedule(schedule_selector(&CCBPartsVothCommunication::lotteryGimmick), kGimmickInterval);
}

void CCBPartsVothCommunication::onExit() {
  stopCounting();
  if (m_lotteryRunning) {
    m_lotteryRunning = false;
    unschedule(schedule_selector(&CCBPartsVothCommunication::lotteryGimmick));
  }
  CCNode::onExit();
}

void CCBPartsVothCommunication::lotteryGimmick(float /*delta*/) {
  // A voice action is not interrupted; that turn is skipped and the timer tries again at the next
  // interval. The empty check also keeps the random range below from becoming 0 to -1.
  if (!m_chara || m_lottery.empty() || m_chara->isVoiceActionPlaying()) return;
  const int pick = Util::createRand(0, static_cast<int>(m_lottery.size()) - 1);
  if (pick < 0 || pick >= static_cast<int>(m_lottery.size())) return;
  m_chara->setGimmickIdForAnimVector(m_lottery[pick].minivothGimmickId, m_chara->getAnimVector());
  m_chara->setFace(kLotteryFace, false);
  m_chara->setReturnToIdle(true);
}

// Completes the state changes begun by playInAnime and playOutAnime. A null name becomes an empty
// string and matches neither timeline.
void CCBPartsVothCommunication::completedAnimationSequenceNamed(const char* name) {
  const std::string timeline = name ? name : "";
  if (timeline == "in") m_animState = kAnimShown;
  if (timeline != "out") return;
  m_animState = kAnimIdle;
  // Must stay the last step, since removal from the parent can release this panel.
  removeFromParent();
}

void CCBPartsVothCommunication::playInAnime() {
  // The state is set before the timeline starts, so pressedButton ignores presses until the end of
  // "in" is reported.
  m_animState = kAnimEntering;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("in");
}

void CCBPartsVothCommunication::playOutAnime() {
  m_animState = kAnimLeaving;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("out");
}

// Also called again by tick and callbackApiError with the stored values, to rebuild the panel for
// the same character. The chara node is required: on null it asserts and leaves the previous
// character in place.
void CCBPartsVothCommunication::setCharacterInfo(int minivothCharacterId, CCBPartsVothChara* chara, int clearValue) {
  if (!chara) {
    engine::assertFailed("charaNode is NULL");
    return;
  }
  m_minivothCharacterId = minivothCharacterId;
  m_chara = chara;
  m_clearValue = clearValue;
  if (m_status) m_status->setCharacterInfo(minivothCharacterId, MiniVothUtil::getDeckNoByVothCharaId(minivothCharacterId));
  // Emptied first so that repeated calls do not pile up entries. Of the character's common
  // gimmicks, only ids 4 to 6 are drawn from.
  m_lottery.clear();
  for (int gimmickId : Data::MiniVothDataWork().getGimmickIdListByCommonGimmick(minivothCharacterId)) {
    if (isLotteryGimmick(gimmickId)) MiniVothUtil::insertTLotteryGimmick(chara->getCostume(), gimmickId, &m_lottery, 0, 0);
  }
  // Comes after the id is stored, because the status is looked up by m_minivothCharacterId.
  setCommuStatus();
}

// Derives the panel's state from the user data. A character that is not found is shown as free,
// like one with no communication running.
void CCBPartsVothCommunication::setCommuStatus() {
  stopCounting();
  m_free = true;
  Data::TVothCharaInfo info;
  const bool known = MiniVothUtil::getTVothCharaInfo(Work::MyUserWork::getUserId(), m_minivothCharacterId, &info);
  if (known && info.iUserMinivothCharacter.communicationStatusType == kInCommunication) {
    m_free = false;
    m_end = ZelvothTime::getTimeFromAPIFormatJST(info.iUserMinivothCharacter.communicationEndDatetime);
    // The end second itself counts as finished: with m_end at 1000, a call at 1000 sends the clear
    // request. The pending flag is set before the request and keeps later refreshes from sending
    // another.
    if (nowTime() >= m_end && !m_clearPending) {
      m_clearPending = true;
      m_work->ApiRequestCommunicationClear({ m_minivothCharacterId });
    }
  }
  setButtonImage(m_free);
  showRest(!m_free);
  // While a clear is pending the panel still looks busy but does not count, as a tick at zero
  // would only lead back here.
  if (!m_free && !m_clearPending) startCounting();
}

// Shows a state given by the caller instead of the user data, and sends no request itself. With
// busy true and 30 seconds, the end is set 30 seconds from now and the countdown starts.
void CCBPartsVothCommunication::updateCommuStatusForTutorial(bool busy, long seconds) {
  stopCounting();
  m_free = !busy;
  m_end = nowTime() + seconds;
  setButtonImage(m_free);
  showRest(busy);
  if (busy) startCounting();
}

void CCBPartsVothCommunication::setButtonImage(bool free) {
  if (!m_button) return;
  const char* image = VothCommunicationRules::buttonImage(free);
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted }) {
    // A new sprite is made for each state because a node can have only one parent.
    if (CCScale9Sprite* sprite = CCScale9Sprite::create(image)) m_button->setBackgroundSpriteForState(sprite, state);
  }
}

void CCBPartsVothCommunication::showRest(bool busy) {
  if (m_restNode) m_restNode->setVisible(busy);
}

void CCBPartsVothCommunication::startCounting() {
  // Refreshes the label even when the timer is already running, so a changed m_end shows at once;
  // the check below then avoids a second schedule.
  showRemaining();
  if (m_counting) return;
  m_counting = true;
  schedule(schedule_selector(&CCBPartsVothCommunication::tick), 1.0f);
}

void CCBPartsVothCommunication::stopCounting() {
  if (!m_counting) return;
  m_counting = false;
  unschedule(schedule_selector(&CCBPartsVothCommunication::tick));
}

void CCBPartsVothCommunication::showRemaining() {
  // Stored even when there is no label, because tick decides from m_remain whether the time is up.
  m_remain = VothCommunicationRules::remainSeconds(m_end, nowTime());
  std::string text;
  if (m_restLabel && VothCommunicationRules::clockText(m_remain, &text)) m_restLabel->setString(text.c_str());
}

void CCBPartsVothCommunication::tick(float /*delta*/) {
  showRemaining();
  if (m_remain > 0) return;
  stopCounting();
  // Goes back through setCommuStatus, which finds the end time reached and sends the clear
  // request.
  if (m_chara) setCharacterInfo(m_minivothCharacterId, m_chara, m_clearValue);
}

void CCBPartsVothCommunication::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // Presses are ignored while the panel slides in or out, so a leaving panel cannot open a popup
  // or call its delegate.
  if (!node || m_animState == kAnimEntering || m_animState == kAnimLeaving) return;
  const int tag = node->getTag();
  switch (tag) {
    case kTagCommunication:
      // The same button has two meanings: on a busy character it offers to stop the communication,
      // on a free one it is passed to the delegate.
      if (!m_free) {
        openCancelPopup();
      } else if (m_delegate) {
        m_delegate->pressedCommunicationButton(tag);
      }
      return;
    case kTagItem:
      if (m_delegate) m_delegate->pressedItemButton(m_minivothCharacterId);
      return;
    case kTagSecond:
      if (m_delegate) m_delegate->pressedCommunicationButton(tag);
      return;
    case kTagThird:
    case kTagFourth:
      // These two buttons do nothing from the sending of a clear request until
      // endClearCommunication.
      if (m_delegate && !m_clearPending) m_delegate->pressedCommunicationButton(tag);
      return;
    case kTagBack:
      if (m_delegate) m_delegate->pressedBackButton();
      return;
    default: return;
  }
}

void CCBPartsVothCommunication::openCancelPopup() {
  // The panel is the popup's delegate, so a press on the positive button comes back to
  // pressedPopupPositiveButton.
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("中止", "キャンセル", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCBPartsVothComConfirmContainer* body = CCBPartsVothComConfirmContainer::createFromCCB()) {
    Data::TVothCharaInfo info;
    MiniVothUtil::getTVothCharaInfo(Work::MyUserWork::getUserId(), m_minivothCharacterId, &info);
    // Passing the same m_end makes the popup count to the same moment as the panel.
    body->setData(CCBPartsVothComConfirmContainer::kTypeRunning, info.iUserMinivothCharacter.minivothCommunicationId,
                  m_minivothCharacterId, MiniVothUtil::isAbsentCharacter(m_minivothCharacterId), m_end);
    // Past the end there is nothing left to stop.
    body->setEndedCallback([popup]() { popup->removePopup(PopupMasterTypes::kNegative); });
    popup->setContainer(body);
  }
  // The tag given here is what pressedPopupPositiveButton checks before it sends the cancel
  // request.
  MiniVothPopup::show(popup, kPopupCancel);
}

void CCBPartsVothCommunication::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kPopupCancel) m_work->ApiRequestCommunicationCancel(m_minivothCharacterId);
}

void CCBPartsVothCommunication::callbackApiCommunicationCancel() {
  if (m_chara) m_chara->updateCommunicationEffect();
  // Reads the user data again, so the button and the countdown follow the state after the cancel.
  setCommuStatus();
  MiniVothPopup::showClosing(VothCommunicationRules::kCancelledText);
}

void CCBPartsVothCommunication::callbackApiCommunicationClear(std::vector<Work::CommunicationResult> results) {
  if (m_chara) m_chara->updateCommunicationEffect();
  for (const Work::CommunicationResult& result : results) {
    // The answer is a list, so results for other characters are passed over and the first match is
    // used.
    if (result.minivothCharacterId != m_minivothCharacterId) continue;
    // Kept for endClearCommunication, which picks the voice line by this communication id.
    m_clearValue = result.minivothCommunicationId;
    if (m_chara && m_chara->getCharaMojiAnime()) {
      m_chara->getCharaMojiAnime()->playCommunicationCompAnime(result.boardPoint, result.exp);
    }
    break;
  }
  // The delegate is told even when no result matched. m_clearPending stays set here, as the
  // sequence goes on until endClearCommunication.
  if (m_delegate) m_delegate->callbackCharaCommunicationClear();
}

void CCBPartsVothCommunication::updateCommuStatus() {
  // If a clear is being finished, m_clearPending is still set, so this refresh cannot send the
  // request again.
  setCommuStatus();
  Data::TVothParameter rises {};
  const bool levelUp = m_status && m_status->updateCharacterInfo(&rises);
  // A level-up is handed to the delegate and the method returns with the clear still pending;
  // endClearCommunication then has to be called separately. Without a level-up, or without a
  // delegate, it runs right away.
  if (levelUp && m_delegate) {
    if (m_chara && m_chara->getCharaMojiAnime()) m_chara->getCharaMojiAnime()->playLevelUpAnime(VothCharaParamRules::sum(rises));
    m_delegate->callbackCharaLevelUp();
    return;
  }
  endClearCommunication();
}

bool CCBPartsVothCommunication::isPresent() const { return !MiniVothUtil::isAbsentCharacter(m_minivothCharacterId); }

void CCBPartsVothCommunication::endClearCommunication() {
  // Zero is accepted as a communication id. An absent character gets no voice line, and neither
  // does one for which the util returns no positive voice id.
  if (m_clearValue >= 0 && m_chara && isPresent()) {
    const int voice = MiniVothUtil::getCommunicationVothVoiceId(true, m_clearValue, m_minivothCharacterId, false);
    if (voice > 0) m_chara->playVothVoiceAction(voice, CCBPartsVothCharaSerif::kTypeSmall);
  }
  // Both values are reset whether or not a voice played, which frees the blocked buttons and
  // allows the next clear request.
  m_clearValue = kNoClearValue;
  m_clearPending = false;
}

void CCBPartsVothCommunication::callbackApiError(int /*code*/, std::string message) {
  // Rebuilds the panel from the stored character before the message is shown; passing m_clearValue
  // back in keeps it unchanged.
  if (m_chara) setCharacterInfo(m_minivothCharacterId, m_chara, m_clearValue);
  MiniVothPopup::showClosing(message.c_str());
}
