// @file What the enemy circle's belt tells the guild-battle screen.
#pragma once

class CCBPartsGvgBattleHeadTeropDelegate {
 public:
  virtual ~CCBPartsGvgBattleHeadTeropDelegate() = default;
  // The enemy's resonance chance has ended: the belt can go.
  virtual void hideTopBelt() {}
};
