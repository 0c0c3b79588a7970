// @file The story's message window: name plate, typed message, "next" and "auto" icons, voice mark.
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelIcon.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindowDelegate.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Runs a message window in which text is typed out under a speaker's name, and reports the end of
// each text and of each timeline to a delegate. A text enters through changeLabel or start, which
// clear m_complete; a tap, messageAllDraw or the text's own end sets it again through endMessage.
// Timelines open, fade and close the window, and the name of the last one to end helps decide
// whether it counts as visible. The kept typing speed is restored for every new text, because a
// tap changes the speed of the current one only.
const char* const kSource = "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow";
// Indexed by the number given to playAnimation: 0 is "In", 1 is "Idle", 2 is "Out".
const char* const kTimelines[] = { "In", "Idle", "Out" };
const char* const kTimelineIn = "In";
const char* const kTimelineOut = "Out";
const char* const kTimelineTranslucent = "typeOpacity";
// Both the cut made when a finished timeline's name is stored and the length compared in
// sameTimeline, so the two must agree.
constexpr size_t kTimelineNameBytes = 64;

const CCSize kTextArea(266, 68);
const CCPoint kTextPosition(-126, -17);
// Seconds per character, indexed by speed type. At type 1 a text of 50 characters takes about 50 *
// 0.06 = 3 seconds.
constexpr float kSpeeds[] = { 0.18f, 0.06f, 0.04f, 0.01f, 0.001f };
constexpr float kFontSizes[] = { 14.0f, 20.0f, 30.0f };

constexpr float kVoiceMarkWait = 3.0f;
constexpr float kVoiceMarkStep = 0.1f;
constexpr float kVoiceMarkEase = 0.8f;
constexpr float kVoiceMarkFade = 0.3f;
constexpr GLubyte kStillImageOpacity = 63;

bool sameTimeline(const std::string& name, const char* expected) {
  return std::strncmp(name.c_str(), expected, kTimelineNameBytes) == 0;
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

const ccColor3B CCBPartsNovelMsgWindow::kDefaultTextColor = { 54, 50, 41 };

CCBPartsNovelMsgWindow* CCBPartsNovelMsgWindow::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsNovelMsgWindow>(parent, reader);
}

bool CCBPartsNovelMsgWindow::init() { return CCNode::init(); }

void CCBPartsNovelMsgWindow::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout nests these two custom classes, so their loaders have to be in the reader's library
  // before it meets such nodes.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsMessageText",
                                                         CCBPartsMessageTextBuilderLoader::loader());
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsNovelIcon", CCBPartsNovelIconBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  // Makes the end of each timeline arrive at completedAnimationSequenceNamed.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsNovelMsgWindow::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsNovelMsgWindow::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                          const char* /*name*/) {
  return nullptr;
}

bool CCBPartsNovelMsgWindow::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNameBackSprite")) return bindMember(m_nameBack, node, kSource);
  if (isMemberName(name, "ccbLabelName")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbSpriteTextBg")) return bindMember(m_textBg, node, kSource);
  if (isMemberName(name, "ccbMessageText")) return bindMember(m_messageText, node, kSource);
  if (isMemberName(name, "ccbPartsNovelIconNext")) return bindMember(m_iconNext, node, kSource);
  if (isMemberName(name, "ccbPartsNovelIconAuto")) return bindMember(m_iconAuto, node, kSource);
  if (isMemberName(name, "ccbVoiceMarkSprite")) return bindMember(m_voiceMark, node, kSource);
  return false;
}

float CCBPartsNovelMsgWindow::secondsPerCharacter(int speedType) {
  // Types 0 to 4 are valid: 3 gives 0.01, while -1 or 5 falls back to the default speed.
  if (speedType < 0 || speedType >= static_cast<int>(sizeof kSpeeds / sizeof kSpeeds[0])) {
    return kDefaultSecondsPerCharacter;
  }
  return kSpeeds[speedType];
}

float CCBPartsNovelMsgWindow::fontSizeFor(int fontType) {
  // The negative size marks an unknown type; setTextFontSize then leaves the current size alone.
  if (fontType < 0 || fontType >= static_cast<int>(sizeof kFontSizes / sizeof kFontSizes[0])) return -1.0f;
  return kFontSizes[fontType];
}

void CCBPartsNovelMsgWindow::applyTextDefaults() {
  if (!m_messageText) return;
  m_messageText->setMessageDimensions(kTextArea);
  m_messageText->setFontSize(kDefaultFontSize);
  m_messageText->setFontColor(kDefaultTextColor);
  // Takes the kept speed, so callers that want the default must reset m_keptSpeed first, as
  // initialize and onEnter do.
  m_messageText->setUpdateTime(m_keptSpeed);
  m_messageText->setVerticalAlignment(kCCVerticalTextAlignmentTop);
}

void CCBPartsNovelMsgWindow::initialize() {
  m_keptSpeed = kDefaultSecondsPerCharacter;
  applyTextDefaults();
  setWindowType(kWindowOpen);
  m_autoIcon = false;
  // The null name leaves the name label as it was; only the text is emptied.
  changeLabel(nullptr, "");
  // Hidden after changeLabel, since a text that ends during that call would show the "next" icon
  // again.
  show(m_iconNext.get(), false);
  show(m_iconAuto.get(), false);
}

void CCBPartsNovelMsgWindow::onEnter() {
  CCNode::onEnter();
  reportMissingMembers();
  if (m_messageText) m_messageText->setDelegate(this);
  // A speed kept by setTextSpeed does not outlast a new entry to the scene.
  m_keptSpeed = kDefaultSecondsPerCharacter;
  applyTextDefaults();
  show(m_iconNext.get(), false);
  show(m_iconAuto.get(), false);
}

void CCBPartsNovelMsgWindow::reportMissingMembers() const {
  const std::pair<const char*, const CCNode*> members[] = {
    { "ccbNameBackSprite", m_nameBack.get() },       { "ccbLabelName", m_labelName.get() },
    { "ccbSpriteTextBg", m_textBg.get() },           { "ccbMessageText", m_messageText.get() },
    { "ccbPartsNovelIconNext", m_iconNext.get() },   { "ccbPartsNovelIconAuto", m_iconAuto.get() },
    { "ccbVoiceMarkSprite", m_voiceMark.get() },
  };
  for (const auto& member : members) {
    if (!member.second) engine::assertFailed(engine::formatLine("CCBPartsNovelMsgWindow: %s がありません", member.first));
  }
}

void CCBPartsNovelMsgWindow::draw() {
  CCNode::draw();
  // While translucent, the text and icons keep their own opacity. Otherwise they copy the name
  // label's at every draw: with the label at 128 all three get 128, and a value set on them
  // directly lasts only until the next draw.
  if (m_translucent || !m_labelName) return;
  const GLubyte opacity = m_labelName->getOpacity();
  if (m_messageText) m_messageText->setOpacity(opacity);
  if (m_iconNext) m_iconNext->setOpacity(opacity);
  if (m_iconAuto) m_iconAuto->setOpacity(opacity);
}

void CCBPartsNovelMsgWindow::runTimeline(const char* name) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name);
}

void CCBPartsNovelMsgWindow::setWindowType(int type) {
  switch (type) {
    case kWindowOpen:
      runTimeline(kTimelineIn);
      if (!isVisible()) setVisible(true);
      m_translucent = false;
      break;
    case kWindowTranslucent:
      if (!isVisible()) setVisible(true);
      runTimeline(kTimelineTranslucent);
      m_translucent = true;
      break;
    // The node itself stays visible; isVisibleWindow reports the window as closed once "Out" has
    // ended.
    case kWindowClosed:
      runTimeline(kTimelineOut);
      m_translucent = false;
      break;
    default: break;
  }
}

bool CCBPartsNovelMsgWindow::isVisibleWindow() const {
  // The stored name changes only when a timeline ends. After "Out", a reopened window therefore
  // counts as visible only once "In" or "Idle" has ended, and a closing one still counts until
  // "Out" is done.
  return isVisible() && !m_translucent && !sameTimeline(m_lastCompleted, kTimelineOut) &&
         !sameTimeline(m_lastCompleted, kTimelineTranslucent);
}

void CCBPartsNovelMsgWindow::changeLabel(const char* name, const char* text) {
  show(m_iconNext.get(), false);
  // Undoes the faster speed a tap may have left from the previous text.
  if (m_messageText) m_messageText->setUpdateTime(m_keptSpeed);
  // Must be cleared before playMessage, or the end of the new text would be dropped by endMessage.
  m_complete = false;
  changeCharaName(name);
  if (!m_messageText) return;
  m_messageText->setMessage(text);
  m_messageText->playMessage();
}

// Differs from changeLabel in running the "In" timeline and in not calling playMessage.
void CCBPartsNovelMsgWindow::start(const char* name, const char* text) {
  runTimeline(kTimelineIn);
  show(m_iconNext.get(), false);
  if (m_messageText) m_messageText->setUpdateTime(m_keptSpeed);
  m_complete = false;
  changeCharaName(name);
  if (m_messageText) m_messageText->setMessage(text);
}

void CCBPartsNovelMsgWindow::changeCharaName(const char* name) {
  if (name && m_labelName) m_labelName->setString(name);
}

void CCBPartsNovelMsgWindow::setTextSpeed(int type, bool keep) {
  if (!m_messageText) return;
  const float seconds = secondsPerCharacter(type);
  m_messageText->setUpdateTime(seconds);
  // Without keep the speed holds only until the next changeLabel or start, which go back to
  // m_keptSpeed.
  if (keep) m_keptSpeed = seconds;
}

void CCBPartsNovelMsgWindow::setTextFontSize(int type) {
  const float size = fontSizeFor(type);
  if (size > 0 && m_messageText) m_messageText->setFontSize(size);
}

void CCBPartsNovelMsgWindow::setTextFontColor(const ccColor3B& color) {
  if (m_messageText) m_messageText->setFontColor(color);
}

void CCBPartsNovelMsgWindow::setTextPosition(const CCPoint& position) {
  if (m_messageText) m_messageText->setPosition(position);
}

void CCBPartsNovelMsgWindow::resetTextPosition() { setTextPosition(kTextPosition); }

void CCBPartsNovelMsgWindow::playTextAnimation(int animation) {
  if (m_messageText) m_messageText->playTextAnimation(animation);
}

void CCBPartsNovelMsgWindow::playAnimation(int number) {
  if (number < 0 || number >= static_cast<int>(sizeof kTimelines / sizeof kTimelines[0])) return;
  runTimeline(kTimelines[number]);
  // Cleared when "In" or "Out" ends.
  m_animating = true;
}

void CCBPartsNovelMsgWindow::tap() {
  if (m_complete) return;
  if (m_messageText) m_messageText->setUpdateTime(kTapSecondsPerCharacter);
  // Reports the end at once, even if characters are still being typed at the tap speed. A second
  // tap then does nothing.
  endMessage();
}

void CCBPartsNovelMsgWindow::messageAllDraw() {
  if (m_messageText) m_messageText->messageAllDraw();
  endMessage();
}

// The text's own end after a tap (or after messageAllDraw) finds the text complete already:
// the delegate hears of each text once.
void CCBPartsNovelMsgWindow::endMessage() {
  if (m_complete) return;
  m_complete = true;
  if (!m_autoIcon) show(m_iconNext.get(), true);
  // Called last, so a delegate that sets the next text from inside this call keeps the state it
  // has just set.
  if (m_delegate) m_delegate->endNovelMsgWindow();
}

void CCBPartsNovelMsgWindow::setVisibleAutoIcon(bool on) {
  if (on == m_autoIcon) return;
  m_autoIcon = on;
  if (on) {
    show(m_iconNext.get(), false);
    show(m_iconAuto.get(), true);
    return;
  }
  // The "next" icon returns only if the text ended while auto was on or before; a text still being
  // typed shows it at its own end.
  show(m_iconNext.get(), m_complete);
  show(m_iconAuto.get(), false);
}

void CCBPartsNovelMsgWindow::setVoiceMark(bool on) {
  if (!m_voiceMark) return;
  if (on) {
    // A repeated call leaves the running pulse alone. During the fade-out m_voiceMarkOn is already
    // false, so the mark is started afresh.
    if (m_voiceMarkOn && m_voiceMark->isVisible()) return;
    m_voiceMarkOn = true;
    m_voiceMark->stopAllActions();
    // The stopped actions may have left the mark half faded or at a scale between 0.9 and 1.1.
    m_voiceMark->setOpacity(255);
    m_voiceMark->setScale(1.0f);
    m_voiceMark->setVisible(true);
    // One round is a 3 second wait and three steps of 0.1, about 3.3 seconds, ending at scale 1.0
    // so that the next begins without a jump.
    CCArray* steps = CCArray::create();
    steps->addObject(CCDelayTime::create(kVoiceMarkWait));
    steps->addObject(CCEaseIn::create(CCScaleTo::create(kVoiceMarkStep, 1.1f), kVoiceMarkEase));
    steps->addObject(CCEaseOut::create(CCScaleTo::create(kVoiceMarkStep, 0.9f), kVoiceMarkEase));
    steps->addObject(CCEaseOut::create(CCScaleTo::create(kVoiceMarkStep, 1.0f), kVoiceMarkEase));
    m_voiceMark->runAction(CCRepeatForever::create(CCSequence::create(steps)));
    return;
  }
  if (m_voiceMark->isVisible()) {
    m_voiceMarkOn = false;
    m_voiceMark->stopAllActions();
    // The hide after the fade matters: visibility is what both branches test to see whether the
    // mark is still showing.
    m_voiceMark->runAction(CCSequence::createWithTwoActions(
        CCEaseOut::create(CCFadeOut::create(kVoiceMarkFade), kVoiceMarkEase), CCHide::create()));
  }
}

void CCBPartsNovelMsgWindow::setNameNodeVisible(bool visible) { show(m_nameBack.get(), visible); }

void CCBPartsNovelMsgWindow::stillImageSetting(bool on) {
  // 63 of 255 leaves the background at about a quarter of full opacity.
  if (m_textBg) m_textBg->setOpacity(on ? kStillImageOpacity : 255);
}

void CCBPartsNovelMsgWindow::completedAnimationSequenceNamed(const char* name) {
  // Stored before the delegate is told, so isVisibleWindow already reflects this timeline when
  // asked from endAnimation. The delegate gets the name uncut, or null as received.
  m_lastCompleted = name ? std::string(name).substr(0, kTimelineNameBytes) : std::string();
  if (sameTimeline(m_lastCompleted, kTimelineIn) || sameTimeline(m_lastCompleted, kTimelineOut)) m_animating = false;
  if (m_delegate) m_delegate->endAnimation(name);
}
