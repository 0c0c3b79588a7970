// @file The card of a student choice.
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCard.h"

#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Drives a turning card whose art changes according to a turn counter. The setters restart the
// loop timeline and pass the request to the counter; while the card is in the scene, each frame
// feeds it the visibility of the back and redraws the art when it reports a change. Only
// initSetCard shows art at once.
constexpr const char* kSource = "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCard";
}

CCBPartsSelectLoginCard* CCBPartsSelectLoginCard::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSelectLoginCard>(parent, reader);
}

CCBPartsSelectLoginCard* CCBPartsSelectLoginCard::createFromCCB() {
  return dynamic_cast<CCBPartsSelectLoginCard*>(
      Util::loadCustomParts(kLayout, CCBPartsSelectLoginCardBuilderLoader::loader()));
}

bool CCBPartsSelectLoginCard::init() { return CCNode::init(); }

void CCBPartsSelectLoginCard::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsSelectLoginCard::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSelectLoginCard::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                            const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSelectLoginCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsCardFull_")) return bindMember(m_cardFull, node, kSource);
  if (isMemberName(name, "ccbNodeReverse_")) return bindMember(m_reverse, node, kSource);
  return false;
}

void CCBPartsSelectLoginCard::onEnter() {
  CCNode::onEnter();
  // Without the scheduled update the counter sees no turns, so the card would keep its art while
  // the timeline went on turning it.
  scheduleUpdate();
}

void CCBPartsSelectLoginCard::onExit() {
  unscheduleUpdate();
  CCNode::onExit();
}

void CCBPartsSelectLoginCard::update(float /*dt*/) {
  // Without the back node a turn cannot be detected, so a requested change stays pending.
  if (!m_reverse) return;
  // The counter holds the card and step to show; they are read only after onFrame has reported a
  // change.
  if (m_turns.onFrame(m_reverse->isVisible())) showCard(m_turns.cardId(), m_turns.step());
}

void CCBPartsSelectLoginCard::initSetCard(unsigned cardId) {
  runLoop();
  m_turns.initSetCard(cardId);
  showCard(cardId, 0);
}

// The old art and getShownCardId remain until update sees the counter call for the change.
void CCBPartsSelectLoginCard::changeCard(unsigned cardId) {
  runLoop();
  m_turns.changeCard(cardId);
}

void CCBPartsSelectLoginCard::changeLimitBreak() {
  runLoop();
  m_turns.changeLimitBreak();
}

void CCBPartsSelectLoginCard::runLoop() {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kLoopTimeline);
}

void CCBPartsSelectLoginCard::showCard(unsigned cardId, int step) {
  // Recorded even when the layout has no card part, so the getters tell what was last asked for,
  // not that it was drawn.
  m_shownStep = step;
  m_shownCardId = cardId;
  if (m_cardFull) m_cardFull->createCardWithCardIdToDetailCardData(static_cast<int>(cardId), step, 0, 0);
}
