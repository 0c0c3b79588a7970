// @file The double-up chance of the guild battle.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpChance.h"

#include <string>
#include <vector>

#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpCard.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpChanceDelegate.h"
#include "Classes/ccb/parts/gvg/GvgDoubleUpFaces.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a panel of two cards where a single tap reveals a result prepared beforehand. The tapped
// card calls reverseCard, which locks both cards and plays the sound, and when its turn ends it
// calls endReverseCard, which starts "result", shows the digits and tells the delegate.
// setResultNumber has to come before the tap, because the sound and the number of visible digits
// are both read from m_resultNumber. Digit sprites are shifted to stay centred, always from the x
// values that captureLayout took from the layout.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpChance";
// Shared by the call that starts the timeline and the check in the completion callback, so the two
// names cannot drift apart.
constexpr const char* kResult = "result";
// A result number below this is a failed chance.
constexpr int kSuccessNumber = 3;
// Must match the size of m_result and m_resultX, which the loops below index up to this bound.
constexpr int kResultPlaces = 3;

}  // namespace

CCBPartsGvgBattleDoubleUpChance* CCBPartsGvgBattleDoubleUpChance::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleDoubleUpChance>(parent, reader);
}

CCBPartsGvgBattleDoubleUpChance::~CCBPartsGvgBattleDoubleUpChance() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  // The cards may outlive the panel if something else retains them, so their plain pointers back
  // to it are cleared.
  for (CCBPartsGvgBattleDoubleUpCard* card : { m_left.get(), m_right.get() }) {
    if (card) card->setDelegate(nullptr);
  }
}

void CCBPartsGvgBattleDoubleUpChance::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // The two cards are layouts of their own, nested in this one; registering their loader under the
  // card's layout name lets the library find it.
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader(CCBPartsGvgBattleDoubleUpCard::kLayout,
                                  CCBPartsGvgBattleDoubleUpCardBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsGvgBattleDoubleUpChance::onResolveCCBCCControlSelector(CCObject* target,
                                                                                    const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "doubleChanceOutSkipClicked:")) {
    return cccontrol_selector(&CCBPartsGvgBattleDoubleUpChance::doubleChanceOutSkipClicked);
  }
  return nullptr;
}

bool CCBPartsGvgBattleDoubleUpChance::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsGvgBattleDoubleUpCardLeft_")) return bindMember(m_left, node, kSource);
  if (isMemberName(name, "ccbPartsGvgBattleDoubleUpCardRight_")) return bindMember(m_right, node, kSource);
  if (isMemberName(name, "ccbSpriteNumberUpRight1_")) return bindMember(m_challenge[0], node, kSource);
  if (isMemberName(name, "ccbSpriteNumberUpRight2_")) return bindMember(m_challenge[1], node, kSource);
  if (isMemberName(name, "ccbSpriteNumberRight1_")) return bindMember(m_result[0], node, kSource);
  if (isMemberName(name, "ccbSpriteNumberRight2_")) return bindMember(m_result[1], node, kSource);
  if (isMemberName(name, "ccbSpriteNumberRight3_")) return bindMember(m_result[2], node, kSource);
  if (isMemberName(name, "ccbSpriteDoubleUpNext1_")) return bindMember(m_next[0], node, kSource);
  if (isMemberName(name, "ccbSpriteDoubleUpNext2_")) return bindMember(m_next[1], node, kSource);
  if (isMemberName(name, "ccbSpriteQuestionMark_")) return bindMember(m_questionMark, node, kSource);
  if (isMemberName(name, "ccbBtnTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  if (isMemberName(name, "ccbBtnDoubleChanceOutSkip_")) return bindMember(m_outSkip, node, kSource);
  return false;
}

// Takes the untouched x positions once. The flag matters: a second capture after a shift would
// take the moved position as the base, and a ones digit at 100 would go to 94, then 88, with each
// one-digit rate.
void CCBPartsGvgBattleDoubleUpChance::captureLayout() {
  if (m_layoutCaptured) return;
  m_layoutCaptured = true;
  if (m_challenge[1]) m_challengeOnesX = m_challenge[1]->getPositionX();
  if (m_next[1]) m_nextOnesX = m_next[1]->getPositionX();
  for (int index = 0; index < kResultPlaces; ++index) {
    if (m_result[index]) m_resultX[index] = m_result[index]->getPositionX();
  }
}

void CCBPartsGvgBattleDoubleUpChance::onEnter() {
  CCNode::onEnter();
  captureLayout();
  // The cards are bound while the layout is read, so by the time the panel enters the scene they
  // can be given their delegate.
  for (CCBPartsGvgBattleDoubleUpCard* card : { m_left.get(), m_right.get() }) {
    if (card) card->setDelegate(this);
  }
  initialize();
  // In cocos2d-x a lower priority value is offered the touch first, so the guard at +2 comes after
  // the cards and the skip button at +1 and takes only what they leave.
  if (m_touchGuard) m_touchGuard->setTouchPriority(Util::getPopupToucnPriority() + 2);
  if (m_outSkip) m_outSkip->setTouchPriority(Util::getPopupToucnPriority() + 1);
}

void CCBPartsGvgBattleDoubleUpChance::initialize() {
  PvpParts::runTimeline(m_animationManager, "in");
  for (auto& digit : m_result) {
    if (digit) digit->setVisible(false);
  }
  for (auto& digit : m_next) {
    if (digit) digit->setVisible(true);
  }
}

void CCBPartsGvgBattleDoubleUpChance::showDigit(CCSprite* sprite, int digit) {
  GvgDoubleUpFaces::showFrame(sprite, GvgDoubleUpFaces::kDigitSheet, GvgDoubleUpFaces::digitFrame(digit));
}

// Shows the last two digits of a rate. For 25 the pair reads 2 and 5 with the ones at onesX; for 7
// the tens sprite is hidden and the ones sprite sits at onesX - 6, which centres it; 120 reads 20.
void CCBPartsGvgBattleDoubleUpChance::setRate(engine::RetainPtr<CCSprite> (&pair)[2], float onesX, int rate) {
  captureLayout();
  const bool tens = rate / 10 > 0;
  if (pair[0]) {
    pair[0]->setVisible(tens);
    if (tens) showDigit(pair[0].get(), rate / 10 % 10);
  }
  if (!pair[1]) return;
  pair[1]->setPositionX(tens ? onesX : onesX - kPairShift);
  showDigit(pair[1].get(), rate % 10);
}

void CCBPartsGvgBattleDoubleUpChance::setChallengeRate(int rate) { setRate(m_challenge, m_challengeOnesX, rate); }

void CCBPartsGvgBattleDoubleUpChance::setNextRate(int rate) { setRate(m_next, m_nextOnesX, rate); }

// Both cards get the same face, so whichever is tapped shows this multiplier.
void CCBPartsGvgBattleDoubleUpChance::setResultRate(int multiplier) {
  for (CCBPartsGvgBattleDoubleUpCard* card : { m_left.get(), m_right.get() }) {
    if (card) card->setCardValue(multiplier);
  }
}

// Prepares the digits ahead of the reveal; which of them are shown is decided in endReverseCard.
// Positions go back to the layout first, so shifts from an earlier number do not add up.
void CCBPartsGvgBattleDoubleUpChance::setResultNumber(int number) {
  captureLayout();
  m_resultNumber = number;
  for (int index = 0; index < kResultPlaces; ++index) {
    if (!m_result[index]) continue;
    m_result[index]->setVisible(false);
    m_result[index]->setPositionX(m_resultX[index]);
  }
  const std::vector<int> digits = Util::checkDigit(number, kResultPlaces);
  // Place 0 is the ones and goes to sprite 2, so 25 puts 5 on sprite 2 and 2 on sprite 1. The
  // bound on place keeps the unsigned index from wrapping below zero.
  for (size_t place = 0; place < digits.size() && place < kResultPlaces; ++place) {
    showDigit(m_result[kResultPlaces - 1 - place].get(), digits[place]);
  }
  // The digits are centred: a pair moves 6 points apart, three digits 12 points.
  if (digits.size() == 2) {
    if (m_result[2]) m_result[2]->setPositionX(m_resultX[2] + kPairShift);
    if (m_result[1]) m_result[1]->setPositionX(m_resultX[1] - kPairShift);
  } else if (digits.size() >= 3) {
    // The middle digit stays where it is; only the ones and the hundreds move outwards.
    if (m_result[2]) m_result[2]->setPositionX(m_resultX[2] + kTripleShift);
    if (m_result[0]) m_result[0]->setPositionX(m_resultX[0] - kTripleShift);
  }
}

// Called by the tapped card, which has already locked itself; the loop is there for the other one,
// so that only one card turns.
void CCBPartsGvgBattleDoubleUpChance::reverseCard() {
  for (CCBPartsGvgBattleDoubleUpCard* card : { m_left.get(), m_right.get() }) {
    if (card) card->setTouchEnable(false);
  }
  // A result of 2 plays the failure sound and 3 the success sound. Until setResultNumber is called
  // the number is 1, which counts as a failure.
  PvpParts::playEffect(m_resultNumber < kSuccessNumber ? "se_gvg_double_fail.mp3" : "se_gvg_double_success.mp3");
}

void CCBPartsGvgBattleDoubleUpChance::endReverseCard() {
  PvpParts::runTimeline(m_animationManager, kResult);
  // The result shows the number's own digits: the ones always, the tens above 9, the hundreds above 99.
  const int places[kResultPlaces] = { 100, 10, 1 };
  for (int index = 0; index < kResultPlaces; ++index) {
    // For 25 the hundreds stay hidden (25 < 100), the tens show (25 >= 10) and the ones show
    // regardless, so that 0 still has a digit.
    if (m_result[index]) m_result[index]->setVisible(index == kResultPlaces - 1 || m_resultNumber >= places[index]);
  }
  if (m_questionMark) m_questionMark->setVisible(false);
  // Told last, when the digits and the question mark are already in their final state.
  if (m_delegate) m_delegate->animationEndedDoubleUpChance();
}

// Only passes the press on; skipping is left to the delegate, and the panel changes nothing
// itself.
void CCBPartsGvgBattleDoubleUpChance::doubleChanceOutSkipClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->doubleChanceOutSkipClicked();
}

void CCBPartsGvgBattleDoubleUpChance::completedAnimationSequenceNamed(const char* name) {
  if (!PvpParts::sameName(name, kResult)) setVisible(false);
}
