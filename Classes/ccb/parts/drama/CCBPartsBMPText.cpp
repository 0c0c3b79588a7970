// @file The typed bitmap-font text.
#include "Classes/ccb/parts/drama/CCBPartsBMPText.h"

#include <algorithm>
#include <cmath>

#include "Classes/core/Util.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCLabelBMFont.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Types a text into a bitmap-font label on a timer. setMessage stores the text and fixes its
// length and total time, playMessage restarts the clock, and updateMessage turns elapsed time into
// a character count until the listener is told. The time per character must therefore be set
// before setMessage. The methods tolerate an unbound label, and typing still completes without
// one.
const char* const kSource = "jni/../../Classes/ccb/parts/drama/CCBPartsBMPText";
constexpr int kJumps = 3;
constexpr float kJumpHeight = 5.0f;
constexpr float kJumpSeconds = 1.0f;
constexpr float kPulseSeconds = 0.15f;
constexpr int kPulses = 3;

}  // namespace

CCBPartsBMPText* CCBPartsBMPText::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsBMPText>(parent, reader);
}

bool CCBPartsBMPText::init() { return CCNode::init(); }

void CCBPartsBMPText::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsBMPText::onEnter() {
  CCNode::onEnter();
  // Clears whatever the layout put in the label; the stored message is kept.
  if (m_label) m_label->setString("");
}

SEL_MenuHandler CCBPartsBMPText::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsBMPText::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsBMPText::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTextLabel")) return bindMember(m_label, node, kSource);
  return false;
}

void CCBPartsBMPText::completedAnimationSequenceNamed(const char* /*name*/) {}

void CCBPartsBMPText::stopUpdates() { unschedule(schedule_selector(&CCBPartsBMPText::updateMessage)); }

void CCBPartsBMPText::setMessage(const char* text) {
  stopUpdates();
  if (m_label) m_label->setString("");
  // A null text counts as empty. Five characters at 0.1 s give a total of 0.5 s, and a later
  // setUpdateTime does not change that total.
  m_text = text ? text : "";
  m_length = Util::wlen(m_text.c_str());
  m_totalTime = static_cast<float>(m_length) * m_secondsPerCharacter;
}

void CCBPartsBMPText::playMessage() {
  m_finished = false;
  stopUpdates();
  if (m_label) m_label->setString("");
  m_elapsed = 0.0f;
  schedule(schedule_selector(&CCBPartsBMPText::updateMessage), m_secondsPerCharacter);
}

void CCBPartsBMPText::updateMessage(float dt) {
  // A text drawn whole already grows no more; an empty one completes on this first update.
  if (m_totalTime > 0.0f && m_elapsed >= m_totalTime) return;
  m_elapsed += dt;
  // The small addition keeps rounding from losing a character: 0.2 s at 0.1 s each must give 2
  // even if the quotient lands just below it. A time of zero shows everything at once and avoids
  // the division.
  const int shown = m_secondsPerCharacter > 0.0f ? static_cast<int>(std::floor(m_elapsed / m_secondsPerCharacter + 1e-4f))
                                                 : m_length;
  // A long frame can count past the end, so the count is capped at the text's length.
  showCharacters(std::min(shown, m_length));
  if (m_elapsed < m_totalTime) return;
  m_elapsed = m_totalTime;
  stopUpdates();
  m_finished = true;
  // Called last, with the timer stopped and the state settled, so a listener that starts the next
  // message from here is not undone.
  if (m_listener) m_listener->messageComplete();
}

void CCBPartsBMPText::messageAllDraw() {
  showCharacters(m_length);
  // Moving the clock to the end makes a running updateMessage return early instead of cutting the
  // text back.
  m_elapsed = m_totalTime;
}

void CCBPartsBMPText::showCharacters(int count) {
  // Cuts from the stored text each time, so the result does not depend on what the label shows.
  if (m_label) m_label->setString(Util::stringOmission(m_text, count, "").c_str());
}

std::string CCBPartsBMPText::shownText() { return m_label ? m_label->getString() : std::string(); }

void CCBPartsBMPText::setOpacity(GLubyte opacity) {
  if (m_label) m_label->setOpacity(opacity);
}

void CCBPartsBMPText::actionFade(float seconds, GLubyte opacity) {
  // A rate below 1 makes the fade quick at first: halfway through, about 0.5^0.8 = 57% of the
  // change is done.
  if (m_label) m_label->runAction(CCEaseIn::create(CCFadeTo::create(seconds, opacity), kFadeRate));
}

void CCBPartsBMPText::playTextAnimation(int kind) {
  if (!m_label) return;
  if (kind == 0) {
    m_label->runAction(CCJumpBy::create(kJumpSeconds, m_label->getPosition(), kJumpHeight, kJumps));
    return;
  }
  if (kind == 1) {
    // Doubling and then halving brings the label back to its own scale, and three pulses of 0.3 s
    // take 0.9 s. Other kinds do nothing.
    m_label->runAction(CCRepeat::create(
        CCSequence::createWithTwoActions(CCScaleBy::create(kPulseSeconds, 2.0f), CCScaleBy::create(kPulseSeconds, 0.5f)),
        kPulses));
  }
}
