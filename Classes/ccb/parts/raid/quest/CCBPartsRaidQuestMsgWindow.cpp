// @file The guide character's speech window of the raid quest screens.
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestMsgWindow.h"

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Plays the window's opening and closing timelines and ties the typing of its message to them.
// start and close go through playAnimetion, which sets the text flags, schedules a delayed
// callback and runs the timeline. The animation manager reports the end of a timeline to
// completedAnimationSequenceNamed, which begins the text after "In" or hides the window after
// "Out". The timer and the timeline end can both ask for the text, so startText uses the flags to
// let just one of them through.
const char* const kSource = "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestMsgWindow";
// Indexed by eANIME_TYPE. "In" and "Out" are also compared by name in
// completedAnimationSequenceNamed, so a renamed timeline has to change in both places.
const char* const kTimelines[] = { "Idle", "In", "Out" };
// The text area the game's message windows share.
const CCSize kTextArea(266, 68);
const ccColor3B kTextColor = { 54, 50, 41 };

}  // namespace

CCBPartsRaidQuestMsgWindow* CCBPartsRaidQuestMsgWindow::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidQuestMsgWindow>(parent, reader);
}

CCBPartsRaidQuestMsgWindow* CCBPartsRaidQuestMsgWindow::createFromCCB() {
  return dynamic_cast<CCBPartsRaidQuestMsgWindow*>(
      Util::loadCustomParts("CCBPartsRaidQuestMsgWindow", CCBPartsRaidQuestMsgWindowBuilderLoader::loader()));
}

CCBPartsRaidQuestMsgWindow::~CCBPartsRaidQuestMsgWindow() {
  // Undoes the setDelegate(this) of onLoadCCB, so that a timeline ending later does not call into
  // a destroyed window.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

bool CCBPartsRaidQuestMsgWindow::init() { return CCNode::init(); }

void CCBPartsRaidQuestMsgWindow::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader && reader->getCCNodeLoaderLibrary()) {
    // Registered under the class name so that the reader can build the nested message text as its
    // own type.
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsMessageText",
                                                           CCBPartsMessageTextBuilderLoader::loader());
  }
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsRaidQuestMsgWindow::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbPartsMessageText")) return bindMember(m_messageText, node, kSource);
  return false;
}

void CCBPartsRaidQuestMsgWindow::onEnter() {
  CCNode::onEnter();
  setUpText();
}

void CCBPartsRaidQuestMsgWindow::setUpText() {
  // Once: the window may enter again when its screen moves it.
  if (m_textSetUp || !m_messageText) return;
  // Set only once the text part exists, so an entry without it leaves the set-up to a later one.
  m_textSetUp = true;
  m_messageText->setMessageDimensions(kTextArea);
  m_messageText->setUpdateTime(kUpdateTime);
  m_messageText->setFontSize(kFontSize);
  m_messageText->setFontColor(kTextColor);
  m_messageText->setVerticalAlignment(kCCVerticalTextAlignmentTop);
  // Relative to the current position: a second run would lower the text by another 10, which is
  // why the flag guards it.
  m_messageText->setPositionY(m_messageText->getPositionY() - kTextDrop);
}

void CCBPartsRaidQuestMsgWindow::setMessageDelegate(CCBPartsMessageTextDelegate* delegate) {
  if (m_messageText) m_messageText->setDelegate(delegate);
}

void CCBPartsRaidQuestMsgWindow::setName(const char* name) {
  // Null keeps the name already shown; an empty string clears it.
  if (!name || !m_labelName) return;
  m_labelName->setString(name);
  m_labelName->setHorizontalAlignment(kCCTextAlignmentCenter);
}

void CCBPartsRaidQuestMsgWindow::start(const char* name, const char* text) {
  playAnimetion(eANIME_TYPE_IN);
  setName(name);
  if (!m_messageText) return;
  // Only hands over the text; typing waits for startText, which the "In" above has scheduled.
  m_messageText->setMessage(text ? text : "");
  // An earlier "Out" may have hidden the text part through hideText.
  m_messageText->setVisible(true);
}

void CCBPartsRaidQuestMsgWindow::changeLabel(const char* name, const char* text) {
  setName(name);
  if (!m_messageText) return;
  m_messageText->setMessage(text ? text : "");
  m_messageText->playMessage();
}

void CCBPartsRaidQuestMsgWindow::changeCharaName(const char* name) { setName(name); }

void CCBPartsRaidQuestMsgWindow::messageAllDraw() {
  if (m_messageText) m_messageText->messageAllDraw();
}

void CCBPartsRaidQuestMsgWindow::close() { playAnimetion(eANIME_TYPE_OUT); }

void CCBPartsRaidQuestMsgWindow::playAnimetion(eANIME_TYPE type) {
  if (type < eANIME_TYPE_IDLE || type > eANIME_TYPE_OUT) return;
  if (type == eANIME_TYPE_IN) {
    setVisible(true);
    m_textStarted = false;
    m_textPending = true;
    // If "In" follows "Out" within 0.1 s, the pending hideText would hide the new text.
    unschedule(schedule_selector(&CCBPartsRaidQuestMsgWindow::hideText));
    scheduleOnce(schedule_selector(&CCBPartsRaidQuestMsgWindow::startText), kTextStartDelay);
  } else if (type == eANIME_TYPE_OUT) {
    m_textStarted = false;
    m_textPending = false;
    // Together with the cleared pending flag this keeps a closed window from typing, even if the
    // end of "In" is still reported.
    unschedule(schedule_selector(&CCBPartsRaidQuestMsgWindow::startText));
    scheduleOnce(schedule_selector(&CCBPartsRaidQuestMsgWindow::hideText), kTextHideDelay);
  }
  // Idle gets here without touching the flags or the timers.
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kTimelines[type]);
}

void CCBPartsRaidQuestMsgWindow::startText(float /*dt*/) {
  unschedule(schedule_selector(&CCBPartsRaidQuestMsgWindow::startText));
  // If the timer fires first, at 0.25 s, it clears the pending flag, and the later end of "In"
  // returns here. If the timeline ends first, the timer has just been unscheduled.
  if (!m_textPending || m_textStarted) return;
  m_textPending = false;
  m_textStarted = true;
  if (m_messageText) m_messageText->playMessage();
}

void CCBPartsRaidQuestMsgWindow::hideText(float /*dt*/) {
  if (m_messageText) m_messageText->setVisible(false);
}

void CCBPartsRaidQuestMsgWindow::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  if (std::strcmp(name, "In") == 0) {
    startText();
  } else if (std::strcmp(name, "Out") == 0) {
    setVisible(false);
  }
}
