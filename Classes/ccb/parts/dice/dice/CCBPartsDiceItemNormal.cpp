// @file The normal die with its recovering points.
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemNormal.h"

#include "Classes/ccb/parts/dice/dice/DiceItemRules.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

// Shows how many dice points have recovered and feeds that count to the base, whose click check
// depends on it. Entering reads the limits from the configuration, setRecoverTime then starts a
// display that is recomputed every frame, and free-die mode stops it and puts fixed images and
// text in its place.
CCBPartsDiceItemNormal* CCBPartsDiceItemNormal::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceItemNormal>(parent, reader);
}

CCBPartsDiceItemNormal* CCBPartsDiceItemNormal::createFromCCB() {
  return dynamic_cast<CCBPartsDiceItemNormal*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceItemNormalBuilderLoader::loader()));
}

bool CCBPartsDiceItemNormal::assignMember(const char* name, CCNode* node) {
  if (isMemberName(name, "ccbSpriteDiceCube_")) return bindMember(m_cube, node, source());
  return false;
}

// The fallback covers only a missing key; a key that exists is converted and returned as it is.
int CCBPartsDiceItemNormal::configValue(const char* key, int fallback) {
  if (!Data::CommonDataWork::getMConfigValue(key)) {
    CCLog("Assert failed: MConfig key missing : %s", key);
    return fallback;
  }
  return Data::CommonDataWork::getMConfigValueInt(key);
}

void CCBPartsDiceItemNormal::onEnter() {
  CCBPartsDiceItemBase::onEnter();
  setDiceType(kDiceTypeNormal);
  m_pointMax = configValue(kPointMaxKey, DiceItemRules::kDefaultPointMax);
  m_secondsPerPoint = configValue(kRecoverySecondsKey, DiceItemRules::kDefaultSecondsPerPoint);
  // The time from no points to full: 5 points at 600 seconds each give 3000.
  m_fullSeconds = m_pointMax * m_secondsPerPoint;
  if (m_cube) m_cubeRest = m_cube->getPosition();
}

void CCBPartsDiceItemNormal::onGestureTouchMoved(CCPoint point) { liftCube(point, m_cube.get()); }

// Shows the points at once; the scheduler's first tick only starts its timer.
void CCBPartsDiceItemNormal::startRecoveryDisplay() {
  unschedule(schedule_selector(&CCBPartsDiceItemNormal::updateRecoverTime));
  schedule(schedule_selector(&CCBPartsDiceItemNormal::updateRecoverTime));
  updateRecoverTime(0);
}

// The time is stored before the display starts, because startRecoveryDisplay computes the first
// count from it at once.
void CCBPartsDiceItemNormal::setRecoverTime(long fullRecoveryTime) {
  setDiceType(kDiceTypeNormal);
  m_recoverTime = fullRecoveryTime;
  startRecoveryDisplay();
}

void CCBPartsDiceItemNormal::setFreeDice(bool free) {
  if (!free) {
    startRecoveryDisplay();
    return;
  }
  // This kind skips the point check in diceClicked, so the die can be thrown with 0 points.
  setDiceType(kDiceTypeNormalFree);
  // Must stop first, or the next frame's update would replace the images and text set below.
  unschedule(schedule_selector(&CCBPartsDiceItemNormal::updateRecoverTime));
  showImage(getSpriteDiceBG(), "ui_sugoroku_event_btn_blue.png");
  showImage(getSpriteDiceEnable(), "ui_sugoroku_event_btn_blue_text1.png");
  setBelongText("消費無し", true);
}

void CCBPartsDiceItemNormal::updateRecoverTime(float /*dt*/) {
  // The restore time comes from the server's text read as Japan time, as now does.
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  // Works from the clock rather than from summed frame times, so slow frames cause no drift. With
  // full recovery at 10000 and now at 9400, the rules get 600 seconds left; once the time has
  // passed they get zero or less.
  const DiceItemRules::RecoveryDisplay display =
      DiceItemRules::recoveryDisplay(m_recoverTime - now, m_pointMax, m_secondsPerPoint);
  showImage(getSpriteDiceBG(), display.background.c_str());
  showImage(getSpriteDiceEnable(), display.enableImage.c_str());
  // Uses the same limit as diceClicked, so the waiting colour appears exactly when a click would
  // ask for points instead of throwing.
  setBelongText(display.text.c_str(), display.points < 1);
  setBelongCount(display.points);
}
