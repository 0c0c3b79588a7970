// @file The produce play's serif window.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceSerifWindow.h"

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceSerifWindowDelegate.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a speaker's name and a line of text that begins a little after the window's entry
// animation starts. `start` arms a flag, plays "SerifIn" and sets a delay; the end of the
// timeline, the delay or a request to show everything leads to `startPendingLine`, which clears
// the flag and plays the message. The message part reports its end to this window, which passes it
// on to the owner.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceSerifWindow";
// Indexed by `Timeline`: `kSerifIn` is 0 and `kNull` is 1.
const char* const kTimelines[2] = { "SerifIn", "Null" };
// Marks the delayed start among this node's actions, so it can be stopped alone.
constexpr int kStartActionTag = 0x5e1f;

}  // namespace

CCBPartsProduceSerifWindow* CCBPartsProduceSerifWindow::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceSerifWindow>(parent, reader);
}

CCBPartsProduceSerifWindow::~CCBPartsProduceSerifWindow() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  if (m_message) m_message->setDelegate(nullptr);
}

void CCBPartsProduceSerifWindow::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Lets the reader build the nested message part that is bound to `m_message`.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsMessageText",
                                                         CCBPartsMessageTextBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsProduceSerifWindow::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbPartsMessageText")) {
    bindMember(m_message, node, kSource);
    // Routes the end of the text to `endMessage` below; the destructor undoes this link.
    if (m_message) m_message->setDelegate(this);
    return true;
  }
  return false;
}

void CCBPartsProduceSerifWindow::start(const std::string& name, const std::string& text) {
  // An empty name keeps the one already shown, unlike `changeLabel`, which would blank it.
  if (!name.empty()) changeCharaName(name);
  setLine(text);
  // Must be set before the timeline is played: without a "SerifIn" sequence the end is reported
  // inside that call, and only a waiting line is started.
  m_waitingToStart = true;
  // The timeline first: starting it stops the actions on this node.
  playAnimation(kSerifIn);
  if (!m_waitingToStart) return;  // no "SerifIn" in the layout: the line has started
  stopActionByTag(kStartActionTag);
  CCAction* wait = CCSequence::create(
      CCDelayTime::create(kStartDelay),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsProduceSerifWindow::startPendingLine)), nullptr);
  wait->setTag(kStartActionTag);
  runAction(wait);
}

void CCBPartsProduceSerifWindow::changeLabel(const std::string& name, const std::string& text) {
  changeCharaName(name);
  setLine(text);
  // `startPendingLine` does nothing without this flag. Going through it also cancels a delay left
  // by an earlier `start`, so the new line is not played a second time.
  m_waitingToStart = true;
  startPendingLine();
}

void CCBPartsProduceSerifWindow::changeCharaName(const std::string& name) {
  if (!m_name) return;
  m_name->setString(name.c_str());
  m_name->setHorizontalAlignment(kCCTextAlignmentCenter);
  // Centres the label on its position whatever the name's width; the vertical anchor stays as the
  // layout set it.
  m_name->setAnchorPoint(CCPoint(0.5f, m_name->getAnchorPoint().y));
}

void CCBPartsProduceSerifWindow::messageAllDraw() {
  // A line still in its delay is started first, so the pending delay cannot restart it after it
  // has been shown whole.
  if (m_waitingToStart) startPendingLine();
  if (m_message) m_message->messageAllDraw();
}

void CCBPartsProduceSerifWindow::playAnimation(int timeline) {
  if (timeline != kSerifIn && timeline != kNull) return;
  if (m_animationManager && m_animationManager->hasSequenceNamed(kTimelines[timeline])) {
    m_animationManager->runAnimationsForSequenceNamed(kTimelines[timeline]);
    return;
  }
  // Reports a missing sequence as ended, so a line waiting for "SerifIn" starts at once.
  completedAnimationSequenceNamed(kTimelines[timeline]);
}

void CCBPartsProduceSerifWindow::completedAnimationSequenceNamed(const char* name) {
  // The end of "Null" starts nothing, nor does the end of "SerifIn" once the delay has started the
  // line.
  if (name && std::strcmp(name, kTimelines[kSerifIn]) == 0 && m_waitingToStart) startPendingLine();
}

void CCBPartsProduceSerifWindow::endMessage() {
  if (m_delegate) m_delegate->endMessage();
}

void CCBPartsProduceSerifWindow::setLine(const std::string& text) {
  if (m_message) m_message->setMessage(text.c_str());
}

// Whichever comes first, the delay or the end of "SerifIn", starts the line once.
void CCBPartsProduceSerifWindow::startPendingLine() {
  stopActionByTag(kStartActionTag);
  if (!m_waitingToStart) return;
  // Cleared before playing, so a later trigger finds nothing waiting: if the delay fires at 0.25 s
  // and "SerifIn" ends at 0.5 s, the second call returns above.
  m_waitingToStart = false;
  if (m_message) m_message->playMessage();
}
