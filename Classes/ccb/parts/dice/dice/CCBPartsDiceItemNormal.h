// @file The normal die: points that recover over time, thrown by an upward swipe; in free-die
// mode a throw that costs nothing.
#pragma once

#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBase.h"

// Read from "CCBPartsDiceItemNormal.ccbi".
class CCBPartsDiceItemNormal : public CCBPartsDiceItemBase {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceItemNormal";
  static constexpr const char* kPointMaxKey = "DICEGAME_DICE_POINT_MAX";
  static constexpr const char* kRecoverySecondsKey = "DICEGAME_DICE_POINT_RECOVERY_SECONDS";

  static CCBPartsDiceItemNormal* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceItemNormal* createFromCCB();

  // Reads the maximum points and the seconds per point from the master configuration.
  void onEnter() override;
  void onGestureTouchMoved(CCPoint point) override;

  // The game time (seconds) at which every point is back; the display follows every frame.
  void setRecoverTime(long fullRecoveryTime);
  // True: free-die mode, the recovery display stopped; false: the recovery display runs again.
  void setFreeDice(bool free);
  // One frame of the recovery display.
  void updateRecoverTime(float dt);

  int getPointMax() const { return m_pointMax; }
  int getSecondsPerPoint() const { return m_secondsPerPoint; }
  int getFullRecoverySeconds() const { return m_fullSeconds; }
  CCSprite* getSpriteDiceCube() const { return m_cube.get(); }

 protected:
  bool assignMember(const char* name, CCNode* node) override;
  void onRelease() override { restoreCube(m_cube.get(), m_cubeRest); }
  const char* source() const override { return "Classes/ccb/parts/dice/dice/CCBPartsDiceItemNormal"; }

 private:
  // A configuration value, or the default with the assertion logged when the key is missing.
  static int configValue(const char* key, int fallback);
  void startRecoveryDisplay();

  engine::RetainPtr<CCSprite> m_cube;
  CCPoint m_cubeRest;
  long m_recoverTime { 0 };
  int m_pointMax { 5 };
  int m_secondsPerPoint { 600 };
  int m_fullSeconds { 3000 };
};

class CCBPartsDiceItemNormalBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceItemNormalBuilderLoader, CCBPartsDiceItemNormal,
                                                   CCNodeLoader> {};
