// @file A layer the player pans with one finger (with inertia) and zooms with two, kept in its
// bounds with a rubber effect, that reports taps.
#pragma once

#include "engine/base/CCGeometry.h"
#include "engine/scene/CCLayer.h"

class CCArray;
class CCLayerPanZoom;

class CCLayerPanZoomClickDelegate {
 public:
  virtual ~CCLayerPanZoomClickDelegate() = default;
  // A touch that travelled no further than the click distance, at its point in the parent's space.
  virtual void layerPanZoomClicked(CCLayerPanZoom* layer, const CCPoint& point) = 0;
};

enum CCLayerPanZoomMode {
  // The layer covers the bounds: its edges may not come inside them.
  kCCLayerPanZoomModeSheet = 0,
  // The layer stays inside the bounds.
  kCCLayerPanZoomModeFrame = 1,
};

class CCLayerPanZoom : public CCLayer {
 public:
  static CCLayerPanZoom* create();
  bool init() override;
  ~CCLayerPanZoom() override;

  void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
  void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
  void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
  void ccTouchesCancelled(CCSet* touches, CCEvent* event) override;
  void update(float dt) override;

  // Sheet and frame modes keep the layer in the pan bounds (an empty rectangle means none).
  void setPosition(const CCPoint& position) override;
  using CCNode::setPosition;

  // The position the mode allows for `position` (without the rubber effect).
  CCPoint boundedPosition(const CCPoint& position) const;

  void setMaxScale(float scale) { m_maxScale = scale; }
  float getMaxScale() const { return m_maxScale; }
  void setMinScale(float scale) { m_minScale = scale; }
  float getMinScale() const { return m_minScale; }
  void setMaxTouchDistanceToClick(float distance) { m_maxTouchDistanceToClick = distance; }
  float getMaxTouchDistanceToClick() const { return m_maxTouchDistanceToClick; }
  void setMinSpeed(float speed) { m_minSpeed = speed; }
  void setMaxSpeed(float speed) { m_maxSpeed = speed; }
  void setMargins(float top, float bottom, float left, float right);
  void setRubberEffectRecoveryTime(float seconds) { m_rubberEffectRecoveryTime = seconds; }
  float getRubberEffectRecoveryTime() const { return m_rubberEffectRecoveryTime; }
  void setRubberEffectRatio(float ratio) { m_rubberEffectRatio = ratio; }
  void setPanBoundsRect(const CCRect& rect) { m_panBoundsRect = rect; }
  const CCRect& getPanBoundsRect() const { return m_panBoundsRect; }
  void setMode(int mode) { m_mode = mode; }
  int getMode() const { return m_mode; }
  void setClickDelegate(CCLayerPanZoomClickDelegate* delegate) { m_clickDelegate = delegate; }
  void setLocked(bool locked) { m_locked = locked; }
  bool isLocked() const { return m_locked; }
  CCArray* getTouches() const { return m_touches; }
  const CCPoint& getVelocity() const { return m_velocity; }

 protected:
  // A pinch ended: the rubber recovery (here: back into the bounds over the recovery time).
  virtual void recoverPositionAndScale();
  virtual void recoverEnded();
  void addTouches(CCSet* touches);
  void removeTouches(CCSet* touches);

  CCArray* m_touches { nullptr };
  float m_maxScale { 3 };
  float m_minScale { 0.5f };
  float m_maxTouchDistanceToClick { 15 };
  float m_minSpeed { 100 };
  float m_maxSpeed { 1000 };
  float m_topMargin { 0 };
  float m_bottomMargin { 0 };
  float m_leftMargin { 0 };
  float m_rightMargin { 0 };
  float m_rubberEffectRecoveryTime { 0.2f };
  float m_rubberEffectRatio { 0.5f };
  CCRect m_panBoundsRect;
  int m_mode { kCCLayerPanZoomModeSheet };
  bool m_locked { false };
  bool m_singleTouch { false };
  long m_clickTime { 0 };
  float m_touchDistance { 0 };
  float m_travel { 0 };
  CCPoint m_velocity;
  CCLayerPanZoomClickDelegate* m_clickDelegate { nullptr };  // not retained
};
