// @file What the season battle-start button tells its owner when pressed.
#pragma once

class CCBPartsPvpSeasonBtnBattleStartDelegate {
 public:
  virtual ~CCBPartsPvpSeasonBtnBattleStartDelegate() = default;
  virtual void onPressedBattleStart() = 0;
};
