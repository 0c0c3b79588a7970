// @file The dealer's balloon on the casino top: its lines typed one after another.
#include "Classes/ccb/parts/casino/CCBPartsCharaBalloon.h"

#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Types the dealer's lines one after another into a message text that the layout supplies. The
// caller hands over the lines with setMessageList and starts them with playMessageByList; from
// then on the text's endMessage callback moves the shared index on and a one-shot timer plays the
// next line. The balloon's own in and out timelines run separately through playAnime and do not
// touch the lines.
const char* const kSource = "Classes/ccb/parts/casino/CCBPartsCharaBalloon";
constexpr float kTextWidth = 210;
constexpr float kTextHeight = 40;
constexpr float kFontSize = 12;
constexpr float kSecondsPerCharacter = 0.04f;

}  // namespace

CCBPartsCharaBalloon* CCBPartsCharaBalloon::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCharaBalloon>(parent, reader);
}

CCBPartsCharaBalloon* CCBPartsCharaBalloon::createFromCCB() {
  // The cast gives null when the loaded root is of another class, so callers need to check the
  // result.
  return dynamic_cast<CCBPartsCharaBalloon*>(Util::loadCustomParts(kLayout, CCBPartsCharaBalloonBuilderLoader::loader()));
}

CCBPartsCharaBalloon::~CCBPartsCharaBalloon() {
  // The text is reference counted and may outlive the balloon, so its pointer back is cleared
  // here.
  if (m_text) m_text->setDelegate(nullptr);
}

void CCBPartsCharaBalloon::applyTextStyle(CCBPartsMessageText* text, float height) {
  if (!text) return;
  text->setMessageDimensions(CCSize(kTextWidth, height));
  text->setFontSize(kFontSize);
  text->setFontColor(ccc3(54, 50, 41));
  text->setUpdateTime(kSecondsPerCharacter);
  text->setVerticalAlignment(kCCVerticalTextAlignmentCenter);
}

void CCBPartsCharaBalloon::onEnter() {
  CCNode::onEnter();
  applyTextStyle(m_text.get(), kTextHeight);
}

void CCBPartsCharaBalloon::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsMessageText", CCBPartsMessageTextBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsCharaBalloon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCharaBalloon::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCharaBalloon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbMessageText_")) {
    // The callback is set as soon as the text is bound, because endMessage is what drives the list
    // forward.
    bindMember(m_text, node, kSource);
    if (m_text) m_text->setDelegate(this);
    return true;
  }
  return false;
}

void CCBPartsCharaBalloon::setMessageList(const std::vector<std::string>& lines) {
  // A timer left from the previous list would otherwise fire into the new one and start its line
  // unasked.
  unschedule(schedule_selector(&CCBPartsCharaBalloon::nextLine));
  m_lines = lines;
  m_index = 0;
}

void CCBPartsCharaBalloon::playMessageByList() {
  if (!m_text || m_index >= m_lines.size()) return;
  m_text->setMessage(m_lines[m_index].c_str());
  m_text->playMessage();
}

void CCBPartsCharaBalloon::endMessage() {
  // Adding to the index rather than subtracting from the size keeps an empty list from wrapping
  // the unsigned value. With three lines the index goes 0, 1, 2 and then stays, as 2 + 1 reaches
  // the size.
  if (m_index + 1 >= m_lines.size()) return;
  ++m_index;
  scheduleOnce(schedule_selector(&CCBPartsCharaBalloon::nextLine), kNextLineDelay);
}

void CCBPartsCharaBalloon::nextLine(float /*delta*/) { playMessageByList(); }

void CCBPartsCharaBalloon::playAnime(bool in) {
  const char* name = in ? "IN" : "OUT";
  // A missing manager or timeline makes this a quiet no-op.
  if (m_animationManager && m_animationManager->hasSequenceNamed(name)) m_animationManager->runAnimationsForSequenceNamed(name);
}
