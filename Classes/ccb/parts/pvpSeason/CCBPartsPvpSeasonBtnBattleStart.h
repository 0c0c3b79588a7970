// @file The season battle-start button: one ball per battle point, filling up on the scheduler
// until the points are full again.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleButtonBase.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"

class CCBPartsPvpSeasonBtnBattleStartDelegate;

// Placed by the PvP top's return strip, the season top's buttons and the season preparation.
class CCBPartsPvpSeasonBtnBattleStart : public CCBPartsPvpBattleButtonBase, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonBtnBattleStart";

  static CCBPartsPvpSeasonBtnBattleStart* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonBtnBattleStart* createFromCCB();

  // Seconds between two recovered balls: the seconds until full spread over the missing
  // points; 0 (nothing to schedule) from five points on or when full already.
  static float recoveryInterval(int points, double secondsUntilFull);

  // Draws the battle points of the record's top answer.
  void onEnter() override;
  void onExit() override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setDelegate(CCBPartsPvpSeasonBtnBattleStartDelegate* delegate) { m_delegate = delegate; }
  // Stores the points in the record's top answer, schedules the recovery (seconds until full
  // from the game-data manager's full-recovery time, Japan time) and shows the balls.
  void updatePvpPoint(int points);
  int getViwBP() const { return getVisibleBallCount(); }
  bool isRecovering();
  float getRecoveryInterval() const { return m_interval; }

 protected:
  void onPressed() override;

 private:
  void recoverStep(float dt);

  CCBPartsPvpSeasonBtnBattleStartDelegate* m_delegate { nullptr };
  float m_interval { 0 };
};

class CCBPartsPvpSeasonBtnBattleStartBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonBtnBattleStartBuilderLoader,
                                                   CCBPartsPvpSeasonBtnBattleStart, CCNodeLoader> {};
