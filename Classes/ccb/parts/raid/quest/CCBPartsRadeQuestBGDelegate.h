// @file What the raid quest scenery tells its screen.
#pragma once

class CCBPartsRadeQuestBGDelegate {
 public:
  virtual ~CCBPartsRadeQuestBGDelegate() = default;
  // The boss's arrival has been played.
  virtual void endRaidInEffect() = 0;
};
