// @file The dealer's line on the poker table: a background per dealer mood and a typed text that slides in.
#include "Classes/ccb/parts/casino/CCBPartsCasinoCharaNavi.h"

#include <cstring>

#include "Classes/ccb/parts/casino/CCBPartsCharaBalloon.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Slides a message strip in and out and types a text on it. A text passed for sliding in is parked
// in m_pending, and the end of the "IN" timeline starts the typing, so this node has to be the
// animation manager's delegate for the text to appear. The shown flag follows the request, not the
// animation: it changes as soon as a slide is asked for. Text can also be typed at once, without a
// slide.
const char* const kSource = "Classes/ccb/parts/casino/CCBPartsCasinoCharaNavi";
const char* const kIn = "IN";
const char* const kOut = "OUT";

}  // namespace

CCBPartsCasinoCharaNavi* CCBPartsCasinoCharaNavi::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCasinoCharaNavi>(parent, reader);
}

CCBPartsCasinoCharaNavi* CCBPartsCasinoCharaNavi::createFromCCB() {
  return dynamic_cast<CCBPartsCasinoCharaNavi*>(
      Util::loadCustomParts(kLayout, CCBPartsCasinoCharaNaviBuilderLoader::loader()));
}

CCBPartsCasinoCharaNavi::~CCBPartsCasinoCharaNavi() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsCasinoCharaNavi::onEnter() {
  CCNode::onEnter();
  // The style is applied on each entry to the scene, by which time the layout has had its chance
  // to bind the text.
  CCBPartsCharaBalloon::applyTextStyle(m_text.get(), kTextHeight);
}

void CCBPartsCasinoCharaNavi::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Needed so that the embedded text node is built as a CCBPartsMessageText, the type m_text
  // expects.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsMessageText", CCBPartsMessageTextBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsCasinoCharaNavi::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCasinoCharaNavi::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCasinoCharaNavi::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBgSprite_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbMessageText_")) return bindMember(m_text, node, kSource);
  return false;
}

void CCBPartsCasinoCharaNavi::completedAnimationSequenceNamed(const char* name) {
  // "OUT" ends without effect, and so does an "IN" started by toggleVisible while no text waits.
  if (!name || std::strcmp(name, kIn) != 0 || m_pending.empty()) return;
  // playMessage receives m_pending by reference, so clearing has to come afterwards; the other
  // order would type an empty text.
  playMessage(m_pending);
  m_pending.clear();
}

void CCBPartsCasinoCharaNavi::setChara(bool first) {
  const int chara = first ? 1 : 2;
  // m_chara starts at -1 and is 1 or 2 afterwards, so the first call always gets past this test
  // and repeats skip the image lookup.
  if (chara == m_chara) return;
  m_chara = chara;
  if (m_bg) {
    Zorvik::CCB::Parts::showLookedUpImage(m_bg.get(),
                                          first ? "ui_casino_message_bg_001.png" : "ui_casino_message_bg_002.png");
  }
}

void CCBPartsCasinoCharaNavi::playMessage(const std::string& text) {
  if (!m_text) return;
  m_text->setMessage(text.c_str());
  m_text->playMessage();
}

void CCBPartsCasinoCharaNavi::setMessagePlayIn(const std::string& text) {
  // Stored before the shown test, so a second call while "IN" is still running replaces the
  // waiting text and only the last one is typed.
  m_pending = text;
  if (m_shown) return;
  m_shown = true;
  playTimeline(kIn);
}

void CCBPartsCasinoCharaNavi::toggleVisible() {
  // The old state picks the timeline, so the flag is flipped only after this line: shown plays
  // "OUT" and becomes hidden.
  playTimeline(m_shown ? kOut : kIn);
  m_shown = !m_shown;
}

void CCBPartsCasinoCharaNavi::messageAllDraw() {
  if (m_text) m_text->messageAllDraw();
}

void CCBPartsCasinoCharaNavi::playTimeline(const char* name) {
  // A timeline the layout lacks is skipped, and then no end callback follows from it either.
  if (m_animationManager && m_animationManager->hasSequenceNamed(name)) m_animationManager->runAnimationsForSequenceNamed(name);
}
