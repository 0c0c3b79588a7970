// @file The conversation over a zoomed student at a school-map place.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChat.h"

#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/SchoolWork/SchoolPlaceRules.h"
#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelWideUse.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerAppointmentAccept.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerSchoolMapReward.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolAppointSelectBase.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatItemWipe.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/school/MAppointment.h"
#include "data/master/school/MAppointmentReward.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a scripted conversation as a small state machine over m_lines and m_index. The owner sets
// the speaker, then the lines, then calls start; the window's "In" report shows the first line and
// taps show the rest. A line may open the time choice, which holds the script until the accept
// answer replaces the lines or a cancel ends the talk. All endings meet in novelEnd, where
// m_accepted, m_hadChip and the student's status choose between a popup, which leads to a scene
// change, and handing the speaker back through endChat.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChat";
const char* const kCenterToLeft = "CenterToLeft";
const char* const kCenterToRight = "CenterToRight";
const char* const kAppointSelectIn = "AppointSelectIn";
const char* const kChipIn = "ChipIn";
const char* const kRewardOut = "RewardOut";
const char* const kChoiceOut = "AppointSelectAll_OUT";
const char* const kWindowIn = "In";
const char* const kCloseButton = "閉じる";
constexpr float kSideMoveSeconds = 0.5f;
// Side steps go to fixed spots at x = -80 and x = 80, because CCMoveTo takes a target and not a
// distance. A figure that is already left and gets "CenterToRight" travels 160 units in the same
// 0.5 seconds.
constexpr float kSideMoveX = 80.0f;
constexpr float kHomeMoveSeconds = 0.5f;
constexpr float kWalkOutSeconds = 0.7f;
constexpr float kWalkOutX = 300.0f;

// Accepts a null text and answers false, since strcmp may not be given null. The second argument
// has no such check and must be a real string.
bool same(const char* text, const char* name) { return text && std::strcmp(text, name) == 0; }

}  // namespace

CCBPartsSchoolMapPlaceChat* CCBPartsSchoolMapPlaceChat::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapPlaceChat>(parent, reader);
}

CCBPartsSchoolMapPlaceChat* CCBPartsSchoolMapPlaceChat::createFromCCB() {
  // Gives null if the layout could not be loaded or its root is of another class, so callers must
  // test the result.
  return dynamic_cast<CCBPartsSchoolMapPlaceChat*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapPlaceChatBuilderLoader::loader()));
}

// The window, the choice and the animation manager hold plain pointers back to this layer and may
// outlive it through other retains. Clearing them here keeps a late timeline report from calling a
// destroyed object.
CCBPartsSchoolMapPlaceChat::~CCBPartsSchoolMapPlaceChat() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  if (m_window) m_window->setDelegate(nullptr);
  if (m_select) m_select->setDelegate(nullptr);
}

void CCBPartsSchoolMapPlaceChat::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // The reader finds custom classes by name in this library, so the three parts that this layout
  // may nest need their loaders registered before their nodes are read.
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsNovelMsgWindow", CCBPartsNovelMsgWindowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapPlaceChatItemWipe",
                                CCBPartsSchoolMapPlaceChatItemWipeBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolAppointSelectBase", CCBPartsSchoolAppointSelectBaseBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsSchoolMapPlaceChat::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapPlaceChat::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSchoolMapPlaceChat::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched just for this layer's own layout; false tells the reader that the member was
  // not taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbMsgWindow")) return bindMember(m_window, node, kSource);
  if (isMemberName(name, "ccbNodeItemWipe_")) return bindMember(m_itemWipeNode, node, kSource);
  if (isMemberName(name, "ccbNodeAppointSelect_")) return bindMember(m_appointSelectNode, node, kSource);
  return false;
}

// Each entry leaves the layer hidden and deaf to touches, and start() opens the window without
// changing either. The owner has to make the layer visible and enable touch after it has been
// added, or the chat runs unseen and cannot be tapped on.
void CCBPartsSchoolMapPlaceChat::onEnter() {
  CCLayer::onEnter();
  setTouchMode(kCCTouchesOneByOne);
  setTouchEnabled(false);
  setTouchPriority(Util::getPopupToucnPriority() + kTouchPriorityOffset);
  setVisible(false);
  if (m_window) m_window->setDelegate(this);
  if (!m_itemWipeNode) return;
  // Banners laid out under the banner node report their timelines here.
  CCArray* children = m_itemWipeNode->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (auto* wipe = dynamic_cast<CCBPartsSchoolMapPlaceChatItemWipe*>(children->objectAtIndex(i))) wipe->setDelegate(this);
  }
}

// A one-by-one touch must be claimed here, or ccTouchEnded is not delivered for it.
bool CCBPartsSchoolMapPlaceChat::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) { return true; }

void CCBPartsSchoolMapPlaceChat::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {
  // While a line is still being typed, the tap just completes it and is used up; a second tap is
  // needed to move on.
  if (m_window && !m_window->isComplete()) {
    m_window->messageAllDraw();
    return;
  }
  // The index may equal the line count, because the tap after the last line is the one that ends
  // the chat. With three lines m_index is 3 after the last; that tap raises it to 4 and ends the
  // talk, and further taps fail this test.
  if (m_index <= static_cast<int>(m_lines.size())) nextSerif();
}

void CCBPartsSchoolMapPlaceChat::setSpeaker(CCBPartsSchoolMapPlaceCharacter* speaker) {
  m_speaker.reset(speaker);
  // Remembered now because the chip flag on the speaker is cleared during the talk, while novelEnd
  // still has to know whether a reward popup is due.
  m_hadChip = speaker && speaker->isRewordChip();
}

// The window shifts just on a change of mode, so repeated calls do not add up: plain to invitation
// raises it by 40, invitation again does nothing, and back to plain lowers it by the same 40.
void CCBPartsSchoolMapPlaceChat::setChatMode(int mode) {
  if (mode == kChatModeInvitation && m_mode != kChatModeInvitation && m_window) {
    m_window->setPositionY(m_window->getPositionY() + kInvitationWindowRaise);
  }
  if (mode == kChatModePlain && m_mode == kChatModeInvitation && m_window) {
    m_window->setPositionY(m_window->getPositionY() - kInvitationWindowRaise);
  }
  m_mode = mode;
}

// Needs setSpeaker first: without a speaker the lines are loaded but the name stays as it was. The
// same holds if the character is not found in the master data.
void CCBPartsSchoolMapPlaceChat::initChat(int chatAnimationGroupId) {
  m_lines = Data::SchoolDataWork().getMChatAnimationListFromAnimatinoGroupId(chatAnimationGroupId);
  m_index = 0;
  if (!m_speaker) return;
  MCharacter character;
  if (Data::CharacterDataWork().getMCharacter(&character, m_speaker->getCharacterData().chat.characterId)) {
    m_name = character.name;
  }
}

void CCBPartsSchoolMapPlaceChat::start() {
  if (m_window) m_window->setWindowType(CCBPartsNovelMsgWindow::kWindowOpen);
}

void CCBPartsSchoolMapPlaceChat::endAnimation(const char* name) {
  // Reacts to the first "In" alone. A repeated report would otherwise call nextSerif and skip a
  // line nobody has read.
  if (m_started || !same(name, kWindowIn)) return;
  m_started = true;
  // Without lines the window waits: the first tap ends the chat.
  if (!m_lines.empty()) nextSerif();
}

// Shows the line at m_index and then advances, so between calls m_index - 1 is the line on screen
// and m_index the next one.
void CCBPartsSchoolMapPlaceChat::nextSerif() {
  const int count = static_cast<int>(m_lines.size());
  // While the line on screen is the one that opened the time choice, taps must not advance. If
  // that is the second line, m_index is 2 and each call stops at m_lines[1]. replaceLines lifts
  // the block by setting m_index to 0; the bound on count keeps the subscript valid once the index
  // has passed the end.
  if (m_index > 0 && m_index <= count && same(m_lines[m_index - 1].otherActionType, kAppointSelectIn)) return;
  if (m_index >= count) {
    // Raised before novelEnd so that the tap test in ccTouchEnded already fails, and the ending
    // with its popup cannot be started twice by tapping.
    ++m_index;
    novelEnd();
    return;
  }
  // A reference into m_lines, so nothing called from here may replace the list before the function
  // is done. The increment at the end would also skip the first line of a new list.
  const MChatAnimation& line = m_lines[m_index];
  CCBPartsCommonChara* figure = m_speaker ? m_speaker->getFigure() : nullptr;
  if (figure) {
    figure->setFace(line.faceType);
    if (same(line.actionType, kCenterToLeft)) {
      figure->runAction(CCMoveTo::create(kSideMoveSeconds, CCPoint(-kSideMoveX, 0)));
    } else if (same(line.actionType, kCenterToRight)) {
      figure->runAction(CCMoveTo::create(kSideMoveSeconds, CCPoint(kSideMoveX, 0)));
    } else if (line.actionType[0] != '\0') {
      // Any other non-empty action name is passed to the figure as one of its own animations.
      figure->playActionAnime(line.actionType);
    }
  }
  if (line.emotionType[0] != '\0') playEmotion(line.emotionType);
  if (m_window) m_window->changeLabel(m_name.c_str(), line.serif);
  if (same(line.otherActionType, kAppointSelectIn)) animationAppointSelect();
  // The chip disappears together with this line. If the script has no such line, novelEnd takes it
  // off instead.
  if (same(line.otherActionType, kChipIn) && m_owner && m_speaker && m_speaker->isRewordChip()) {
    m_speaker->setIsRewordChip(false);
  }
  ++m_index;
}

void CCBPartsSchoolMapPlaceChat::playEmotion(const char* name) {
  CCBPartsCommonChara* figure = m_speaker ? m_speaker->getFigure() : nullptr;
  if (!figure) return;
  CCBPartsNovelWideUse* mark = CCBPartsNovelWideUse::createFromLayout(CCBPartsNovelWideUse::kEmotionLayout);
  if (!mark) return;
  // The mark becomes a child of the figure, raised by the body image's height, so it follows the
  // figure through its side moves.
  mark->setPosition(CCPoint(0, figure->getBodyImageSize().height));
  figure->addChild(mark);
  mark->playAnimation(name);
}

void CCBPartsSchoolMapPlaceChat::animationAppointSelect() {
  CCBPartsSchoolAppointSelectBase* select = CCBPartsSchoolAppointSelectBase::createFromCCB();
  if (!select || !m_speaker) return;
  // A choice left from before is cut off first, delegate and then parent, so that its reports
  // cannot be mistaken for those of the new one.
  if (m_select) {
    m_select->setDelegate(nullptr);
    m_select->removeFromParent();
  }
  m_select.reset(select);
  m_select->setDelegate(this);
  m_select->setDataInfo(m_speaker->getCharacterData());
  if (m_appointSelectNode) m_appointSelectNode->addChild(m_select.get());
  // Timeline 0 brings the choice in; 1 is the one used for sending it out.
  m_select->playAnimation(0);
}

bool CCBPartsSchoolMapPlaceChat::figureIsAway() const {
  CCBPartsCommonChara* figure = m_speaker ? m_speaker->getFigure() : nullptr;
  return figure && (figure->getPositionX() != 0 || m_speaker->getPositionY() != 0);
}

void CCBPartsSchoolMapPlaceChat::moveFigureHome() {
  if (!figureIsAway()) return;
  m_speaker->getFigure()->runAction(CCMoveTo::create(kHomeMoveSeconds, CCPoint(0, 0)));
}

// Closes the talk in every case and then takes one of four exits: reward popup for an appointment
// being kept, delayed acceptance popup for one just made, reward popup for a chat that began with
// a chip, or endChat. The order matters, since an accepted appointment takes precedence over the
// chip. The first three do not call endChat; they end in a reload of the place.
void CCBPartsSchoolMapPlaceChat::novelEnd() {
  if (!m_speaker) return;
  const Data::SchoolMapCharacterData& student = m_speaker->getCharacterData();
  const bool due = student.characterStatus == Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED;
  // An appointment that was accepted earlier counts as accepted too, so m_accepted covers both
  // cases and due tells them apart below.
  if (due) m_accepted = true;
  MAppointment appointment;
  const bool known = Data::SchoolDataWork().getMAppointment(&appointment, student.appointmentId);
  CCBPartsCommonChara* figure = m_speaker->getFigure();
  // The figure walks off after a new acceptance whatever remainFlg says; for an appointment being
  // kept, a non-zero remainFlg makes it stay. An unknown appointment gives no walk either.
  if (m_accepted && known && !(due && appointment.remainFlg != 0) && figure) {
    figure->runAction(CCMoveTo::create(kWalkOutSeconds, CCPoint(kWalkOutX, 0)));
  }
  if (m_speaker->isRewordChip()) m_speaker->setIsRewordChip(false);
  if (!m_accepted) moveFigureHome();
  if (m_window) m_window->setWindowType(CCBPartsNovelMsgWindow::kWindowClosed);
  m_speaker->defaultFace();
  if (m_accepted && due) {
    openRewardPopup();
    return;
  }
  if (m_accepted) {
    // The wait is an action of this layer, so it stops if the layer is taken down in the meantime.
    runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(kAcceptPopupDelay),
        CCCallFunc::create(this, callfunc_selector(&CCBPartsSchoolMapPlaceChat::appointmentAcceptedEndPopup))));
    return;
  }
  if (m_hadChip) {
    openRewardPopup();
    return;
  }
  if (m_owner) m_owner->endChat(m_speaker.get());
}

void CCBPartsSchoolMapPlaceChat::appointmentCancelChat() {
  if (!m_select) {
    novelEnd();
    return;
  }
  // The ending waits for the choice's closing timeline: appointSelectAnimationEnded sees this flag
  // and calls novelEnd then. With no choice up, there is no such report to wait for and the talk
  // ends at once.
  m_endAfterChoiceOut = true;
  m_select->playAnimation(1);
}

void CCBPartsSchoolMapPlaceChat::appointSelectAnimationEnded(const char* name) {
  if (!same(name, kChoiceOut) || !m_select) return;
  // The choice is inside its own timeline's report: it leaves its parent on the next step.
  m_select->setDelegate(nullptr);
  m_select->runAction(CCRemoveSelf::create());
  // Comes after the last call made through m_select. From now on a cancel finds no choice and goes
  // straight to novelEnd.
  m_select.reset();
  // Without the flag the choice has closed for another reason, such as a refused time, and the
  // conversation goes on with its replaced lines.
  if (!m_endAfterChoiceOut) return;
  m_endAfterChoiceOut = false;
  novelEnd();
}

void CCBPartsSchoolMapPlaceChat::pressedSelectedAppointmentTimeId(int appointmentTimeId) {
  if (!m_owner || !m_speaker) return;
  // Stored before the owner is told, because appointmentAcceptChangeChat ignores an answer while
  // the id is still -1 and uses it to find the reward's lines.
  m_appointmentTimeId = appointmentTimeId;
  m_owner->selectedAppointmentTimeId(m_speaker->getCharacterData().chat.chatId, appointmentTimeId);
}

// A group id of 0 or less gives an empty script. The previous text then stays up, and the next tap
// finds 0 >= 0 in nextSerif and ends the talk.
void CCBPartsSchoolMapPlaceChat::replaceLines(int chatAnimationGroupId) {
  m_lines = chatAnimationGroupId > 0 ? Data::SchoolDataWork().getMChatAnimationListFromAnimatinoGroupId(chatAnimationGroupId)
                                     : std::vector<MChatAnimation>();
  m_index = 0;
  if (!m_lines.empty()) nextSerif();
}

void CCBPartsSchoolMapPlaceChat::appointmentAcceptChangeChat(const Work::MapAppointmentAcceptParam& result) {
  if (m_appointmentTimeId < 0 || !m_speaker) return;
  // Set before the new lines are shown, so that whenever they run out novelEnd takes the
  // acceptance exit. The two dates are kept as text until that popup is built.
  m_accepted = true;
  m_appointmentEnd = result.appointmentEndDatetime;
  m_validEnd = result.validEndDateTime;
  Data::SchoolDataWork school;
  MAppointment appointment;
  MAppointmentReward reward;
  // The second lookup needs the reward group id filled in by the first, so the short circuit must
  // keep this order.
  const bool found = school.getMAppointment(&appointment, m_speaker->getCharacterData().appointmentId) &&
                     school.getMAppointmentReward(&reward, appointment.appointmentRewardGroupId, m_appointmentTimeId);
  replaceLines(found ? reward.chatAnimationGroupId : 0);
}

// Goes on with the appointment's own failure lines and does not set m_accepted, so the talk then
// ends as an ordinary chat. m_endAfterChoiceOut is not set either, which lets the choice close
// without ending the conversation.
void CCBPartsSchoolMapPlaceChat::appointmentAcceptOverErrorChangeChat() {
  if (m_select) m_select->playAnimation(1);
  moveFigureHome();
  MAppointment appointment;
  const bool found = m_speaker && Data::SchoolDataWork().getMAppointment(&appointment, m_speaker->getCharacterData().appointmentId);
  replaceLines(found ? appointment.failedChatAnimatilnGroupId : 0);
}

void CCBPartsSchoolMapPlaceChat::appointmentAcceptedEndPopup() {
  const long end = ZelvothTime::getTimeFromAPIFormatJST(m_appointmentEnd.c_str());
  // Both times are JST readings. Mixing in a UTC one would shift the remaining time by nine hours.
  const long left = end - ZelvothTime::sharedTime()->getNowTimeJST();
  const std::string remaining = Work::SchoolPlaceRules::remainingTimeText(left);
  const std::string validEnd = ZelvothTime::getMinSenTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(m_validEnd.c_str()));
  CCBPartsContainerAppointmentAccept* body = CCBPartsContainerAppointmentAccept::createFromCCB();
  if (body && m_speaker) body->setDataInfo(remaining.c_str(), validEnd.c_str(), m_speaker->getCharacterData().chat.chatId);
  showPopup(body, kAcceptPopupTag);
}

void CCBPartsSchoolMapPlaceChat::openRewardPopup() {
  CCBPartsContainerSchoolMapReward* body = CCBPartsContainerSchoolMapReward::createFromCCB();
  // The text is built from m_rewards at this moment, so setRewards must have been called before
  // the talk ends.
  if (body) body->setRewardLabel(createRewardText().c_str());
  showPopup(body, kRewardPopupTag);
}

std::string CCBPartsSchoolMapPlaceChat::createRewardText() const {
  return Work::SchoolPlaceRules::chatRewardText(m_rewards);
}

// Accepts a null body and then shows the popup without a container. The popup is added to the
// running scene and not to this layer; without a running scene it is not shown, and no closing
// report follows.
void CCBPartsSchoolMapPlaceChat::showPopup(CCNode* body, int tag) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup(kCloseButton, "", "", PopupUtil::kSmallPopup, this);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !running) return;
  if (body) popup->setContainer(body);
  // The tag is how endRemovePopupAnimation tells the two popups apart when they close.
  popup->setTag(tag);
  running->addChild(popup);
}

void CCBPartsSchoolMapPlaceChat::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                         PopupMasterTypes::PopupButtonType /*type*/) {
  if (popup && popup->getTag() == kRewardPopupTag) {
    // After the reward popup the scene change waits 0.1 seconds on this layer's schedule; after
    // the acceptance popup it is made directly from the report.
    scheduleOnce(schedule_selector(&CCBPartsSchoolMapPlaceChat::restartPlace), kRestartDelay);
    return;
  }
  restartPlace(0);
}

void CCBPartsSchoolMapPlaceChat::restartPlace(float /*dt*/) { SceneManager::getInstance()->changeScene(kScenePlace, false); }

void CCBPartsSchoolMapPlaceChat::itemWipeAnimationEnded(const char* name) {
  // The report carries a timeline name but not which banner sent it, so the first "RewardOut"
  // sends away all banners under the node.
  if (!same(name, kRewardOut) || !m_itemWipeNode) return;
  // The banner is inside its own timeline's report: it leaves its parent on the next step.
  CCArray* children = m_itemWipeNode->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (auto* wipe = dynamic_cast<CCBPartsSchoolMapPlaceChatItemWipe*>(children->objectAtIndex(i))) {
      wipe->setDelegate(nullptr);
      // The removal is deferred, so the child list keeps its length during this loop and the index
      // skips no banner.
      wipe->runAction(CCRemoveSelf::create());
    }
  }
}
