// @file The season playback's speed-up switch: keeps the playback speed between battles.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsPvpSeasonSpeedUp.ccbi". While it is on the stage the scheduler runs at the
// speed kept in the user default "pvpTimeScale" (1 when unset); its button ("pressSpeedUp:")
// switches between normal and double speed. Leaving keeps the speed and restores 1. A switch
// hidden when it enters changes no speed.
class CCBPartsPvpSeasonSpeedUp : public CCBPartsPvpTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonSpeedUp";
  static constexpr const char* kTimeScaleKey = "pvpTimeScale";
  static constexpr float kFastScale = 2.0f;

  static CCBPartsPvpSeasonSpeedUp* create(CCNode* parent, CCBReader* reader);

  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void onEnter() override;
  void onExit() override;
  void pressSpeedUp(CCObject* sender = nullptr, CCControlEvent event = 0);

 private:
  // "Normal" or "Fast" for the shown speed.
  void showScale(float scale);

  bool m_applied { false };
};

class CCBPartsPvpSeasonSpeedUpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonSpeedUpBuilderLoader, CCBPartsPvpSeasonSpeedUp,
                                                   CCNodeLoader> {};
