// @file The treasure chance's footer.
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntFooter.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntFooterDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the player's quest points on a gauge and passes the presses of two buttons to a delegate.
// Loading keeps the animation manager and binds the gauge and the buttons by their layout names;
// entering the scene then fills the gauge at once, and updateQuep(true) moves it later. Without a
// bound gauge or a delegate these calls do nothing.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntFooter";
constexpr const char* kTimelines[] = { "Default Timeline", "in", "out" };
}  // namespace

CCBPartsWishTreasureHuntFooter* CCBPartsWishTreasureHuntFooter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishTreasureHuntFooter>(parent, reader);
}

void CCBPartsWishTreasureHuntFooter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (library) library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishTreasureHuntFooter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names are matched only when the layout aims them at this object; null means no handler from
  // here.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedChallenge:")) return cccontrol_selector(&CCBPartsWishTreasureHuntFooter::pressedChallenge);
  if (isMemberName(name, "pressedQuest:")) return cccontrol_selector(&CCBPartsWishTreasureHuntFooter::pressedQuest);
  return nullptr;
}

bool CCBPartsWishTreasureHuntFooter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteQuepGauge_")) return bindMember(m_gauge, node, kSource);
  return false;
}

void CCBPartsWishTreasureHuntFooter::onEnter() {
  CCNode::onEnter();
  updateQuep(false);
}

// The animated path leaves the maximum alone, so it counts on an earlier call with false, which
// onEnter makes. The points are read afresh on each call.
void CCBPartsWishTreasureHuntFooter::updateQuep(bool animated) {
  if (!m_gauge) return;
  Work::MyUserWork user;
  if (!animated) {
    m_gauge->setValueMax(user.getMaxQuestPoint(), false, 0);
    m_gauge->setValue(user.getNowQuestPoint(), false, 0);
    return;
  }
  m_gauge->setValueOver(user.getNowQuestPoint(), kGaugeSeconds);
}

void CCBPartsWishTreasureHuntFooter::playAnimation(eAnimType type) {
  // The type indexes kTimelines, so the names there must keep the order of eAnimType: kOut is 2
  // and plays "out". Values outside 0 to 2 are dropped before they can read past the array.
  if (type < kDefault || type > kOut) return;
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[type]);
}

void CCBPartsWishTreasureHuntFooter::pressedChallenge(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->cancelTreasureHunt(true);
}

void CCBPartsWishTreasureHuntFooter::pressedQuest(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->cancelTreasureHunt(false);
}
