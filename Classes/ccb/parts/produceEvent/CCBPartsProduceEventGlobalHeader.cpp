// @file The produce play's header.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventGlobalHeader.h"

#include <cstdio>

#include "Classes/Work/ProduceEventWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceAddpoint.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventGlobalHeaderDelegate.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the memory level with its gauge and plays the changes to them. setNowStatus writes a state
// at once, while setGaugeAnimetion stores a run in m_run and starts it now or after a delay. A
// level-up run advances on the gauge's own end callback: each full bar calls countUp, which steps
// m_shownLevel until the target is reached. The add-point counter is a separate part, loaded on
// demand and dropped after its timeline reports its end. setMaxLevel has to come before either
// status call, since the highest level decides between numbers and "MAX".
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceEventGlobalHeader";
const char* const kMaxText = "MAX";

}  // namespace

CCBPartsProduceEventGlobalHeader* CCBPartsProduceEventGlobalHeader::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceEventGlobalHeader>(parent, reader);
}

CCBPartsProduceEventGlobalHeader::~CCBPartsProduceEventGlobalHeader() {
  // The gauge and the counter hold this header as a plain delegate pointer, so both are unhooked
  // before it goes.
  if (m_gauge) m_gauge->setDelegate(nullptr);
  if (m_addPoint) m_addPoint->setDelegate(nullptr);
}

void CCBPartsProduceEventGlobalHeader::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Loading installs the default look-up, so a setLevelMax call has to come after it to last.
  m_levelMax = &Work::ProduceEventWork::getMProduceMemoriesLevelMaxByLevel;
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // The nested gauge and heart parts are custom classes, and the reader can build them only
  // through loaders registered under these names.
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsProduceEventGlobalHeader::onResolveCCBCCControlSelector(CCObject* target,
                                                                                     const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsProduceEventGlobalHeader::pressedButton);
  return nullptr;
}

bool CCBPartsProduceEventGlobalHeader::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeAddAnime")) return bindMember(m_addAnime, node, kSource);
  if (isMemberName(name, "ccbLabelGaugeValue")) return bindMember(m_gaugeValue, node, kSource);
  if (isMemberName(name, "ccbLabelLv")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbLabelNextLv")) return bindMember(m_nextLevel, node, kSource);
  if (isMemberName(name, "ccbSpriteGauge")) {
    bindMember(m_gauge, node, kSource);
    // Hooked up as soon as the gauge is bound, because level-up runs move on only through its
    // endHpAnimation callback.
    if (m_gauge) m_gauge->setDelegate(this);
    return true;
  }
  if (isMemberName(name, "ccbControllButton")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbHeartAnim")) return bindMember(m_heart, node, kSource);
  return false;
}

void CCBPartsProduceEventGlobalHeader::writeLabels(int level, int gauge, int gaugeMax) {
  // countUp takes its next step from this value, so each write of the labels also moves the run
  // on.
  m_shownLevel = level;
  // m_maxLevel starts at 0, so until setMaxLevel is called a level of 0 or more reads as "MAX".
  const bool top = level >= m_maxLevel;
  if (m_level) m_level->setString(top ? kMaxText : std::to_string(level).c_str());
  if (m_gaugeValue) {
    char text[48] = "";
    if (!top) std::snprintf(text, sizeof text, "%d/%d", gauge, gaugeMax);
    m_gaugeValue->setString(text);
  }
}

void CCBPartsProduceEventGlobalHeader::setNowStatus(int level, int gauge, int gaugeMax) {
  writeLabels(level, gauge, gaugeMax);
  if (!m_gauge) return;
  const bool top = level >= m_maxLevel;
  // At the highest level the real numbers are replaced by 1 of 1, which draws a full bar whatever
  // the gauge holds.
  m_gauge->setValueMax(top ? 1 : gaugeMax, false, 0);
  m_gauge->setValue(top ? 1 : gauge, false, 0);
}

void CCBPartsProduceEventGlobalHeader::setGaugeAnimetion(float delay, int level, int gauge, int gaugeMax,
                                                         int fromLevel, int fromGauge, int fromGaugeMax,
                                                         bool levelUp) {
  // Only a run that starts and ends at the highest level is skipped; one that just reaches it
  // still plays.
  if (level >= m_maxLevel && fromLevel >= m_maxLevel) return;
  // There is one slot for a run: a delayed start reads whatever m_run holds when the delay ends.
  m_run = Run { level, gauge, gaugeMax, fromLevel, fromGauge, fromGaugeMax, levelUp };
  if (delay > 0) {
    runAction(CCSequence::create(
        CCDelayTime::create(delay),
        CCCallFunc::create(this, callfunc_selector(&CCBPartsProduceEventGlobalHeader::startDelayedRun)), nullptr));
    return;
  }
  startRun();
}

void CCBPartsProduceEventGlobalHeader::startDelayedRun() { startRun(); }

// Puts the bar at its start value without animation, then lets the gauge move to the end value
// over kGaugeSeconds.
void CCBPartsProduceEventGlobalHeader::runBar(int from, int to, int max) {
  if (!m_gauge) return;
  m_gauge->setValueMax(max, false, 0);
  m_gauge->setValue(from, false, 0);
  m_gauge->setValueDelay(to, kGaugeSeconds, 0);
}

void CCBPartsProduceEventGlobalHeader::startRun() {
  if (!m_run.levelUp) {
    // Cleared so that the end of this plain move is not taken for a filled level.
    m_counting = false;
    writeLabels(m_run.level, m_run.gauge, m_run.gaugeMax);
    if (!m_gauge) return;
    // The bar is first placed on the old scale, then switched to the new maximum before it moves
    // to the new value.
    m_gauge->setValueMax(m_run.fromGaugeMax, false, 0);
    m_gauge->setValue(m_run.fromGauge, false, 0);
    m_gauge->setValueMax(m_run.gaugeMax, false, 0);
    m_gauge->setValueOver(m_run.gauge, kGaugeSeconds);
    return;
  }
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("LvUp");
  if (m_heart) m_heart->playAnimation("addHeart");
  // Set before the bar starts, since endHpAnimation ignores the gauge's end while this is false.
  // The first bar fills the old level from its old value to its old maximum.
  m_counting = true;
  m_shownLevel = m_run.fromLevel;
  runBar(m_run.fromGauge, m_run.fromGaugeMax, m_run.fromGaugeMax);
}

void CCBPartsProduceEventGlobalHeader::endHpAnimation() {
  if (m_counting) countUp();
}

// Takes one level per filled bar. From level 3 to 5, the first full bar gives level 4, which shows
// 0 of its own maximum and fills once more; the next gives level 5, which gets the final labels
// and moves the bar from 0 to the final gauge value.
void CCBPartsProduceEventGlobalHeader::countUp() {
  const int level = m_shownLevel + 1;
  if (level < m_run.level) {
    const int nextMax = m_levelMax ? m_levelMax(level) : m_run.gaugeMax;
    writeLabels(level, 0, nextMax);
    // A level passed on the way needs only a full sweep, so the bar runs 0 to 100 of 100 while the
    // label shows that level's real maximum.
    runBar(0, kLevelRunMax, kLevelRunMax);
    return;
  }
  // Ends the counting before the last move, whose own end must not add another level.
  m_counting = false;
  writeLabels(level, m_run.gauge, m_run.gaugeMax);
  if (!m_gauge) return;
  if (level >= m_maxLevel) {
    m_gauge->setValueMax(1, false, 0);
    m_gauge->setValue(1, false, 0);
    return;
  }
  m_gauge->setValueMax(m_run.gaugeMax, false, 0);
  m_gauge->setValue(0, false, 0);
  m_gauge->setValueOver(m_run.gauge, kGaugeSeconds);
}

void CCBPartsProduceEventGlobalHeader::playAddPointAnimetion(int points) {
  // While a counter is held, further points are dropped and not queued.
  if (m_addPoint || !m_addAnime) return;
  auto* part = dynamic_cast<CCBPartsProduceAddpoint*>(
      Util::loadCustomParts("CCBPartsProduceAddpoint", CCBPartsProduceAddpointBuilderLoader::loader()));
  if (!part) return;
  m_addPoint.reset(part);
  // The delegate is set before the timeline starts, so its end is sure to be reported here.
  part->setDelegate(this);
  m_addAnime->addChild(part);
  part->setNoAnimetion(points);
}

void CCBPartsProduceEventGlobalHeader::endAddPointAnimetion(CCBPartsProduceAddpoint* part) {
  // m_addPoint stays set until removeAddPoint runs, so no new counter can start in between.
  if (!part || part != m_addPoint.get()) return;
  part->setDelegate(nullptr);
  part->setVisible(false);
  // Removed on the next frame: its own timeline is still reporting its end.
  runAction(CCSequence::create(
      CCDelayTime::create(0),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsProduceEventGlobalHeader::removeAddPoint)), nullptr));
}

void CCBPartsProduceEventGlobalHeader::removeAddPoint() {
  if (m_addPoint) m_addPoint->removeFromParentAndCleanup(true);
  // Released after the removal, so the reference held here keeps the part alive during that call.
  m_addPoint.reset();
}

void CCBPartsProduceEventGlobalHeader::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedOpenMenuButton();
}
