// @file What the gauge bar sprite tells its owner.
#pragma once

class CCBPartsGaugeBarSpriteDelegate {
 public:
  virtual ~CCBPartsGaugeBarSpriteDelegate() = default;
  // A change made by setValueDelay has been drawn in full.
  virtual void endHpAnimation() {}
};
