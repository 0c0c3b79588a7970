// @file The nine-slice gauge bar: shows a value against a maximum as a share of its maximum width.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/actions/CCActionTween.h"
#include "engine/layout/CCScale9SpriteLoader.h"
#include "engine/ui/CCScale9Sprite.h"

// The bar's preferred size is (share × maximum width, maximum height), never smaller than the
// minimum size (a nine-slice picture cannot draw narrower than its caps). Until a maximum size
// is set it is the size the layout gave. The value is kept within 0 and the maximum; a maximum
// of 0 draws the minimum. An animated change tweens the share over kAnimationSeconds, after
// the given delay, starting from what is drawn now.
class CCBPartsGaugeBarSprite9 : public CCScale9Sprite, public CCActionTweenDelegate {
 public:
  static constexpr float kAnimationSeconds = 0.5f;
  static constexpr int kAnimationTag = 0x6762;

  static CCBPartsGaugeBarSprite9* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);

  // A negative maximum is refused with an assertion line.
  void setValueMax(int max, bool animate, float delay);
  void setValue(int value, bool animate, float delay);
  int getValue() const { return m_value; }
  int getValueMax() const { return m_max; }

  void setMaxSize(const CCSize& size);
  void setMinSize(const CCSize& size);
  const CCSize& getMaxSize();
  const CCSize& getMinSize() const { return m_minSize; }
  // The share of the maximum width drawn now (it moves while an animation runs).
  float getGaugeScaleX() const { return m_drawnFraction; }

  void updateTweenAction(float value, const char* key) override;

 private:
  float targetFraction() const;
  void redraw(bool animate, float delay);
  void drawFraction(float fraction);
  void captureMaxSize();

  int m_value { 0 };
  int m_max { 0 };
  CCSize m_maxSize;
  CCSize m_minSize;
  bool m_maxSizeKnown { false };
  float m_drawnFraction { 1.0f };
  // The share last asked for; below 0 until a value is first drawn.
  float m_drawnTarget { -1.0f };
};

class CCBPartsGaugeBarSprite9BuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGaugeBarSprite9BuilderLoader, CCBPartsGaugeBarSprite9,
                                                   CCScale9SpriteLoader> {};
