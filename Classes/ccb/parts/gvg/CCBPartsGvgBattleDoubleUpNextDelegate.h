// @file What the next-chance hint tells the battle screen.
#pragma once

class CCBPartsGvgBattleDoubleUpNextDelegate {
 public:
  virtual ~CCBPartsGvgBattleDoubleUpNextDelegate() = default;
  // Its "outDouble" timeline has ended.
  virtual void endedDoubleNextAnimation() {}
};
