// @file The gauge bar sprite: shows a value against a maximum as a share of its full width.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCSpriteLoader.h"
#include "engine/scene/CCSprite.h"

class CCBPartsGaugeBarSpriteDelegate;
class CCFiniteTimeAction;

// The full width is the sprite as its layout scales it; the bar is drawn by scaling it along x
// (anchor it at its left edge in the layout). The value is kept within 0 and the maximum; a
// maximum of 0 draws an empty bar. An animated change scales the bar over kAnimationSeconds,
// after the given delay, starting from what is drawn now.
class CCBPartsGaugeBarSprite : public CCSprite {
 public:
  static constexpr float kAnimationSeconds = 0.5f;
  static constexpr int kAnimationTag = 0x6761;

  static CCBPartsGaugeBarSprite* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  // A negative maximum is refused with an assertion line.
  void setValueMax(int max, bool animate, float delay);
  void setValue(int value, bool animate, float delay);
  // An animated change that takes `seconds` instead of kAnimationSeconds.
  void setValueOver(int value, float seconds);
  // Waits `delay` seconds, scales the bar to the value over `duration` (kAnimationSeconds when
  // negative; with no delay and a duration of 0 the bar is drawn at once), then tells the
  // delegate endHpAnimation, on a frame after this call. A later change replaces a pending one
  // and its report.
  void setValueDelay(int value, float duration, float delay);
  // Not retained.
  void setDelegate(CCBPartsGaugeBarSpriteDelegate* delegate) { m_delegate = delegate; }
  CCBPartsGaugeBarSpriteDelegate* getDelegate() const { return m_delegate; }
  int getValue() const { return m_value; }
  int getValueMax() const { return m_max; }
  // The share of the full width drawn now (it moves while an animation runs).
  float getGaugeScaleX();

 private:
  int clamped(int value) const;
  float targetFraction() const;
  // Draws the current value, unless that is what is drawn or being animated to already.
  void redraw(bool animate, float delay, float seconds = kAnimationSeconds);
  // Scales the bar to the share last asked for, after `delay`, then runs `then` (may be null).
  void runScale(float delay, float seconds, CCFiniteTimeAction* then);
  void captureFullScale();
  void endValueDelay();

  int m_value { 0 };
  int m_max { 0 };
  float m_fullScaleX { 1.0f };
  bool m_fullScaleCaptured { false };
  // The share last asked for; below 0 until a value is first drawn.
  float m_drawnTarget { -1.0f };
  CCBPartsGaugeBarSpriteDelegate* m_delegate { nullptr };
};

class CCBPartsGaugeBarSpriteBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGaugeBarSpriteBuilderLoader, CCBPartsGaugeBarSprite,
                                                   CCSpriteLoader> {};
