// @file A text typed out character by character at a given number of seconds per character.
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"

#include <cmath>

#include "Classes/ccb/parts/common/CCBPartsMessageTextDelegate.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Types a stored text into a label, driven by elapsed time. setMessage keeps the text and its
// character count, playMessage starts the frame updates, and update turns the time passed into a
// count that showCharacters cuts from the text. Typing ends in update, which tells the delegate,
// or in messageAllDraw, which does not. Call setMessage before playMessage, as playing uses
// whatever text is stored.
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 5.0f;
constexpr unsigned int kJumps = 3;
constexpr float kPulseSeconds = 0.15f;
constexpr float kPulseScale = 2.0f;
constexpr unsigned int kPulses = 3;
// Frame steps add up in floating point: a total reached within this is reached.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

CCBPartsMessageText* CCBPartsMessageText::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsMessageText>(parent, reader);
}

bool CCBPartsMessageText::init() {
  if (!CCNode::init()) return false;
  m_label.reset(CCLabelTTF::create("", "", m_fontSize));
  // The other methods use the label without a null check, so a part without one must fail here.
  if (!m_label) return false;
  // The top left corner is the anchor, so the text extends right and down from the node's origin.
  m_label->setAnchorPoint(CCPoint(0, 1));
  addChild(m_label.get());
  return true;
}

void CCBPartsMessageText::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsMessageText::setMessage(const char* text) {
  // Typing stops first, so no later frame types the new text until playMessage is called.
  stopTyping();
  m_label->setFontSize(m_fontSize);
  m_label->setString("");
  m_message = text ? text : "";
  m_characterCount = Util::wlen(m_message.c_str());
  m_elapsed = 0;
}

void CCBPartsMessageText::playMessage() {
  m_label->setString("");
  m_elapsed = 0;
  m_typing = true;
  scheduleUpdate();
}

void CCBPartsMessageText::update(float delta) {
  if (!m_typing) return;
  m_elapsed += delta;
  // Five characters at 0.06 s take 0.3 s; at 0.15 s the division below gives 2.5, so two are
  // shown. An empty text or a speed of 0 makes the total 0, and the first update finishes.
  const double total = static_cast<double>(m_characterCount) * m_secondsPerCharacter;
  if (m_elapsed + kTimeTolerance >= total) {
    showCharacters(m_characterCount);
    // Typing stops before the delegate is called, so endMessage can set and play another message
    // without this call stopping it.
    stopTyping();
    if (m_delegate) m_delegate->endMessage();
    return;
  }
  const double perCharacter = m_secondsPerCharacter > 0 ? m_secondsPerCharacter : 1.0;
  showCharacters(static_cast<int>(std::floor((m_elapsed + kTimeTolerance) / perCharacter)));
}

void CCBPartsMessageText::messageAllDraw() {
  stopTyping();
  showCharacters(m_characterCount);
  m_elapsed = static_cast<double>(m_characterCount) * m_secondsPerCharacter;
}

void CCBPartsMessageText::playTextAnimation(int animation) {
  if (animation == 0) {
    m_label->runAction(CCJumpBy::create(kJumpSeconds, CCPointZero, kJumpHeight, kJumps));
    return;
  }
  if (animation == 1) {
    // Both scalings are relative, so doubling and then halving returns the label to the scale it
    // had before.
    m_label->runAction(CCRepeat::create(CCSequence::createWithTwoActions(CCScaleBy::create(kPulseSeconds, kPulseScale),
                                                                         CCScaleBy::create(kPulseSeconds, 1 / kPulseScale)),
                                        kPulses));
  }
}

void CCBPartsMessageText::setMessageDimensions(const CCSize& size) { m_label->setDimensions(size); }

void CCBPartsMessageText::setUpdateTime(float secondsPerCharacter) { m_secondsPerCharacter = secondsPerCharacter; }

void CCBPartsMessageText::setFontSize(float points) {
  m_fontSize = points;
  m_label->setFontSize(points);
}

void CCBPartsMessageText::setFontColor(const ccColor3B& color) { m_label->setColor(color); }

void CCBPartsMessageText::setOpacity(GLubyte opacity) {
  CCNode::setOpacity(opacity);
  // The label is given the opacity as well, because it is the node that draws the text.
  m_label->setOpacity(opacity);
}

void CCBPartsMessageText::setHorizontalAlignment(CCTextAlignment alignment) {
  m_label->setHorizontalAlignment(alignment);
}

void CCBPartsMessageText::setVerticalAlignment(CCVerticalTextAlignment alignment) {
  m_label->setVerticalAlignment(alignment);
}

std::string CCBPartsMessageText::getShownText() const { return m_label->getString(); }

void CCBPartsMessageText::showCharacters(int count) {
  if (count > m_characterCount) count = m_characterCount;
  if (count < 0) count = 0;
  // substr counts bytes while count is in characters. The conversion keeps a character of several
  // bytes from being cut in the middle.
  m_label->setString(m_message.substr(0, Util::wlentobyte(m_message.c_str(), count)).c_str());
}

void CCBPartsMessageText::stopTyping() {
  m_typing = false;
  unscheduleUpdate();
}
