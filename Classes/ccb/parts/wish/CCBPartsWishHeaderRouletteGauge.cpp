// @file The header's roulette badge.
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderRouletteGauge.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderRouletteGaugeDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/ScreenConst.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Legs = WishRouletteGaugeLegs;

namespace {

// Drives a gauge bar, a stock number and the badge's colours from the steps that m_legs works out.
// setRouletteInfo either jumps straight to the new values or starts a first leg; the bar then
// reports each finished fill through endHpAnimation, and endLeg asks m_legs whether to fill again,
// show a gained spin or stop. Two one-shot timers sit inside that loop, one holding a full bar for
// a moment and one delaying the refill from zero. A jump has to cancel both, since they act on
// whatever m_legs holds when they fire.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishHeaderRouletteGauge";
// White leaves a sprite's texture as drawn, while 124 of 255 darkens it to a little under half
// brightness.
const ccColor3B kColorOn { 255, 255, 255 };
const ccColor3B kColorOff { 124, 124, 124 };

// The configured value, or the default while the key is absent (-1).
int configured(const char* key, int fallback) {
  // Since -1 stands for an absent key, a key set to -1 also gives the fallback; 0 is passed on as
  // a configured value.
  const int value = Data::CommonDataWork::getMConfigValueInt(key);
  return value == -1 ? fallback : value;
}

}  // namespace

CCBPartsWishHeaderRouletteGauge* CCBPartsWishHeaderRouletteGauge::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishHeaderRouletteGauge>(parent, reader);
}

CCBPartsWishHeaderRouletteGauge::~CCBPartsWishHeaderRouletteGauge() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  // The gauge is retained here but may live on in the node tree, so it must not keep a pointer to
  // this node after destruction.
  if (m_gauge && m_gauge->getDelegate() == this) m_gauge->setDelegate(nullptr);
}

void CCBPartsWishHeaderRouletteGauge::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsWishHeaderRouletteGauge::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedRoulette:")) return cccontrol_selector(&CCBPartsWishHeaderRouletteGauge::pressedRoulette);
  return nullptr;
}

bool CCBPartsWishHeaderRouletteGauge::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelStockCount_")) return bindMember(m_stockLabel, node, kSource);
  if (isMemberName(name, "ccbSpriteGauge_")) return bindMember(m_gauge, node, kSource);
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbSpriteCountZero_")) return bindMember(m_zeroMark, node, kSource);
  if (isMemberName(name, "ccbNodeHowTo_")) return bindMember(m_howTo, node, kSource);
  return false;
}

void CCBPartsWishHeaderRouletteGauge::onEnter() {
  CCNode::onEnter();
  if (m_zeroMark) m_zeroMark->setVisible(false);
  // The current maxima serve as fallbacks, so an absent key changes nothing: if the gauge key
  // gives 50 and the stock key -1, only the gauge maximum is replaced. This has to come before
  // updateTargetInfo, which hands the maximum to the bar.
  m_legs.setMaxima(configured(kMaxGaugeKey, m_legs.maxGauge()), configured(kMaxStockKey, m_legs.maxStock()));
  if (m_gauge) m_gauge->setDelegate(this);
  updateTargetInfo();
}

void CCBPartsWishHeaderRouletteGauge::setRouletteInfo(Work::RouletteInfo info, bool animate) {
  Legs::Leg leg;
  switch (m_legs.setTarget(info, animate, &leg)) {
    case Legs::Change::None: return;
    case Legs::Change::Jump:
      // A pause or restart left over from an abandoned animation would otherwise end or begin a
      // leg in the next one.
      unschedule(schedule_selector(&CCBPartsWishHeaderRouletteGauge::afterFullPause));
      unschedule(schedule_selector(&CCBPartsWishHeaderRouletteGauge::restartGauge));
      // The cancelled afterFullPause can no longer clear this flag, and if it stayed set the next
      // fill to full would skip its pause.
      m_pausing = false;
      updateTargetInfo();
      WishPartsSupport::runTimeline(m_animationManager, kAnimName[0]);
      return;
    case Legs::Change::Start:
      runLeg(leg);
      WishPartsSupport::runTimeline(m_animationManager, kAnimName[1]);
      return;
  }
}

void CCBPartsWishHeaderRouletteGauge::hideBadgeForNon4Inch() {
  if (m_howTo && !ScreenConst::isTallScreen()) m_howTo->setVisible(false);
}

void CCBPartsWishHeaderRouletteGauge::pressedRoulette(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The shown values are sent rather than the target, so a press during a fill reports what the
  // badge displays at that moment.
  if (m_delegate) m_delegate->pressedRoulette(Work::RouletteInfo { m_legs.shownGauge(), m_legs.shownStock() });
}

// A fill to full waits a moment before its spin shows.
void CCBPartsWishHeaderRouletteGauge::endHpAnimation() {
  // A bar end that arrives while no animation is under way must not advance the legs.
  if (!m_legs.animating()) return;
  if (m_legs.passesFull() && !m_pausing) {
    // The leg is not ended yet: m_legs stays on it until afterFullPause calls endLeg, which keeps
    // the old stock number on the label during the pause.
    m_pausing = true;
    scheduleOnce(schedule_selector(&CCBPartsWishHeaderRouletteGauge::afterFullPause), Legs::kFullPauseSeconds);
    return;
  }
  endLeg();
}

void CCBPartsWishHeaderRouletteGauge::afterFullPause(float /*dt*/) {
  m_pausing = false;
  endLeg();
}

void CCBPartsWishHeaderRouletteGauge::endLeg() {
  Legs::Leg leg;
  switch (m_legs.barEnded(&leg)) {
    case Legs::End::Ignored: return;
    case Legs::End::SpinGained:
      showSpinGained();
      // More filling follows, so the full bar stays up for this delay before restartGauge empties
      // it and runs the next leg.
      scheduleOnce(schedule_selector(&CCBPartsWishHeaderRouletteGauge::restartGauge), Legs::kRestartDelaySeconds);
      return;
    case Legs::End::SpinGainedLast:
      showSpinGained();
      // With no leg left the bar is put at its resting value here. With a gauge maximum of 100 it
      // rests at 100 once the stock is at its maximum, and at 0 below that.
      if (m_gauge) m_gauge->setValue(m_legs.stockAtMaximum() ? m_legs.maxGauge() : 0, false, 0);
      WishPartsSupport::runTimeline(m_animationManager, kAnimName[0]);
      return;
    case Legs::End::NextLeg: runLeg(leg); return;
    case Legs::End::Finished: WishPartsSupport::runTimeline(m_animationManager, kAnimName[0]); return;
  }
}

void CCBPartsWishHeaderRouletteGauge::restartGauge(float /*dt*/) {
  if (!m_legs.animating()) return;
  const Legs::Leg leg = m_legs.restart();
  // The bar is emptied without animation first, so that the next leg fills up from zero instead of
  // moving back from full.
  if (m_gauge) m_gauge->setValue(0, false, 0);
  runLeg(leg);
}

void CCBPartsWishHeaderRouletteGauge::runLeg(const Legs::Leg& leg) {
  if (m_gauge) m_gauge->setValueDelay(leg.value, Legs::kFillSeconds, 0);
}

void CCBPartsWishHeaderRouletteGauge::showSpinGained() {
  showStock(m_legs.shownStock());
  WishPartsSupport::runTimeline(m_animationManager, kAnimName[2]);
  setGaugeColor(true);
}

void CCBPartsWishHeaderRouletteGauge::updateTargetInfo() {
  if (m_gauge) {
    m_gauge->setValueMax(m_legs.maxGauge(), false, 0);
    m_gauge->setValue(m_legs.barValueAtOnce(), false, 0);
  }
  // The target stock is used because a jump skips the steps between; showSpinGained uses the shown
  // stock, which follows the legs as they end.
  showStock(m_legs.targetStock());
  setGaugeColor(m_legs.targetStock() > 0);
}

void CCBPartsWishHeaderRouletteGauge::setGaugeColor(bool on) {
  const ccColor3B& color = on ? kColorOn : kColorOff;
  // The gauge's own colour serves as the record of the current state, so an unchanged state does
  // not set the badge texture again. Without a gauge there is no record, and nothing is
  // recoloured.
  if (!m_gauge || m_gauge->getColor() == color) return;
  m_gauge->setColor(color);
  if (m_background) {
    m_background->setColor(color);
    WishPartsSupport::setTexture(m_background.get(), on ? kBadgeOn : kBadgeOff);
  }
  if (m_zeroMark) m_zeroMark->setVisible(!on);
}

void CCBPartsWishHeaderRouletteGauge::showStock(int stock) {
  if (m_stockLabel) m_stockLabel->setString(std::to_string(stock).c_str());
}
