// @file The game's pan-and-zoom layer: the platform's layer with the game's settings, a default
// scale, the animated return to the recovery scale after a pinch, and the centre-bounded mode.
#pragma once

#include "engine/ui/CCLayerPanZoom.h"

class CCTouch;

class PanZoomLayer : public CCLayerPanZoom {
 public:
  // At scale s the layer may move by (s − 1) × its size ÷ 2 each way; at scale 1, unless locked,
  // sideways by half its width.
  static constexpr int kModeCentreBounded = 2;

  static PanZoomLayer* create();
  bool init() override;

  // Remembers the scale as the default and applies it at once.
  void setDefaultScale(float scale);
  float getDefaultScale() const { return m_defaultScale; }
  void setRecoveryScale(float scale) { m_recoveryScale = scale; }
  float getRecoveryScale() const { return m_recoveryScale; }
  // After a pinch: back to the recovery scale around the midpoint of the two touches (the two
  // floats are not read).
  void setScaleAnimation(CCTouch* first, CCTouch* second, float unused1, float unused2);
  void setPosition(const CCPoint& position) override;
  using CCNode::setPosition;
  // The position mode 2 allows for `position` at the current scale.
  CCPoint centreBounded(const CCPoint& position) const;
  // Where the layer moves for a recovery around the node-space point `middle`.
  CCPoint recoveryTarget(const CCPoint& middle) const;

 private:
  float m_defaultScale { 1 };
  float m_recoveryScale { 1 };
};
