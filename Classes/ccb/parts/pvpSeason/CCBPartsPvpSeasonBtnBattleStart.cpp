// @file The season battle-start button.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStart.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStartDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"

// Draws the battle points as balls and adds one ball per timer tick until the row is full. On
// entering, the stored points go to updatePvpPoint, which stores them, works out the tick
// interval, restarts the timer and draws the balls. From then on recoverStep counts up from the
// balls on show, and onExit stops the timer.
CCBPartsPvpSeasonBtnBattleStart* CCBPartsPvpSeasonBtnBattleStart::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonBtnBattleStart>(parent, reader);
}

CCBPartsPvpSeasonBtnBattleStart* CCBPartsPvpSeasonBtnBattleStart::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonBtnBattleStart*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonBtnBattleStartBuilderLoader::loader()));
}

float CCBPartsPvpSeasonBtnBattleStart::recoveryInterval(int points, double secondsUntilFull) {
  // This guard also keeps the division below away from zero and from a negative count of missing
  // points.
  if (points >= kBallCount || secondsUntilFull <= 0) return 0;
  // With 2 of 5 points and 900 seconds until full, three are missing, so a ball comes every 300
  // seconds.
  return static_cast<float>(secondsUntilFull / (kBallCount - points));
}

void CCBPartsPvpSeasonBtnBattleStart::onEnter() {
  CCBPartsPvpBattleButtonBase::onEnter();
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  updatePvpPoint(record.topData.pvpUser.remainingOffensePoint);
}

void CCBPartsPvpSeasonBtnBattleStart::onExit() {
  unschedule(schedule_selector(&CCBPartsPvpSeasonBtnBattleStart::recoverStep));
  CCBPartsPvpBattleButtonBase::onExit();
}

void CCBPartsPvpSeasonBtnBattleStart::updatePvpPoint(int points) {
  storeRemainingPoint(points);
  Work::RecoveryPointData recovery;
  Work::MyUserWork().getRecoveryPvpPoint(&recovery);
  // The old timer goes first, so a changed interval takes effect and a full count leaves no timer
  // running.
  unschedule(schedule_selector(&CCBPartsPvpSeasonBtnBattleStart::recoverStep));
  m_interval = recoveryInterval(points, recovery.secondsUntilFull);
  if (m_interval > 0) schedule(schedule_selector(&CCBPartsPvpSeasonBtnBattleStart::recoverStep), m_interval);
  setPoint(points);
}

bool CCBPartsPvpSeasonBtnBattleStart::isRecovering() {
  return isScheduled(schedule_selector(&CCBPartsPvpSeasonBtnBattleStart::recoverStep));
}

void CCBPartsPvpSeasonBtnBattleStart::recoverStep(float /*dt*/) {
  // Starting from 2 balls, three ticks draw 3, 4 and 5, and the third one ends the timer.
  setPoint(getVisibleBallCount() + 1);
  if (getVisibleBallCount() < kBallCount) return;
  unschedule(schedule_selector(&CCBPartsPvpSeasonBtnBattleStart::recoverStep));
  m_interval = 0;
}

void CCBPartsPvpSeasonBtnBattleStart::onPressed() {
  // The delegate is a plain pointer, so its owner must clear it before the delegate is destroyed.
  // Without one, a press does nothing.
  if (m_delegate) m_delegate->onPressedBattleStart();
}
