// @file One face-down card of the guild battle's double-up chance.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpCard.h"

#include <string>

#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpCardDelegate.h"
#include "Classes/ccb/parts/gvg/GvgDoubleUpFaces.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills in a card's face, takes a tap and plays the turn. The layout reader hands in the animation
// manager and the named nodes, and setCardValue then puts the frames for a multiplier on those
// sprites. A tap goes through pressedCard, which starts "reverse" and tells the delegate; the end
// of that timeline comes back through completedAnimationSequenceNamed, which tells the delegate a
// second time. The nodes must be bound before setCardValue or setTouchEnable can have an effect.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpCard";

// Face data holds bare frame names, so the ".png" suffix is added here, in one place for all three
// sprites.
void showCardFrame(CCSprite* sprite, const char* frame) {
  GvgDoubleUpFaces::showFrame(sprite, GvgDoubleUpFaces::kCardSheet, std::string(frame) + ".png");
}

}  // namespace

CCBPartsGvgBattleDoubleUpCard* CCBPartsGvgBattleDoubleUpCard::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleDoubleUpCard>(parent, reader);
}

CCBPartsGvgBattleDoubleUpCard::~CCBPartsGvgBattleDoubleUpCard() {
  // The manager keeps a plain pointer to this card, so it is cleared here; the comparison leaves a
  // delegate that someone else has set since untouched.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsGvgBattleDoubleUpCard::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsGvgBattleDoubleUpCard::onEnter() {
  CCNode::onEnter();
  PvpParts::runTimeline(m_animationManager, "idle");
  // One step behind the popup priority, the same value the panel gives its skip button and one
  // ahead of its touch guard.
  if (m_button) m_button->setTouchPriority(Util::getPopupToucnPriority() + 1);
}

SEL_CCControlHandler CCBPartsGvgBattleDoubleUpCard::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCard:")) return cccontrol_selector(&CCBPartsGvgBattleDoubleUpCard::pressedCard);
  return nullptr;
}

bool CCBPartsGvgBattleDoubleUpCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBtnCard_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbSpriteCardBG_")) return bindMember(m_cardBackground, node, kSource);
  if (isMemberName(name, "ccbSpriteNumberBG_")) return bindMember(m_numberBackground, node, kSource);
  if (isMemberName(name, "ccbSpriteCardNumber_")) return bindMember(m_number, node, kSource);
  if (isMemberName(name, "ccbSpriteMax_")) return bindMember(m_max, node, kSource);
  return false;
}

void CCBPartsGvgBattleDoubleUpCard::setCardValue(int multiplier) {
  const GvgDoubleUpFaces::Face face = GvgDoubleUpFaces::faceFor(multiplier);
  showCardFrame(m_cardBackground.get(), face.background);
  showCardFrame(m_numberBackground.get(), face.numberBackground);
  showCardFrame(m_number.get(), face.number);
  // The max sprite is switched on or off on each call, so a card reused for a smaller multiplier
  // does not keep it.
  if (m_max) m_max->setVisible(face.max);
}

void CCBPartsGvgBattleDoubleUpCard::setTouchEnable(bool enabled) {
  if (m_button) m_button->setEnabled(enabled);
}

void CCBPartsGvgBattleDoubleUpCard::pressedCard(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Locked before the turn starts, so a second tap cannot restart "reverse" and report twice. The
  // delegate call below lets the panel lock the other card too.
  setTouchEnable(false);
  PvpParts::runTimeline(m_animationManager, "reverse");
  if (m_delegate) m_delegate->reverseCard();
}

void CCBPartsGvgBattleDoubleUpCard::completedAnimationSequenceNamed(const char* name) {
  // The end of "idle" arrives here as well and is ignored; only a finished turn is reported.
  if (PvpParts::sameName(name, "reverse") && m_delegate) m_delegate->endReverseCard();
}
