// @file The simpler paging layer: it follows the finger, glides with inertia and settles on a page.
#pragma once

#include "engine/base/CCGeometry.h"
#include "engine/scene/CCLayer.h"

class FlickScrollViewListener;

// Laid out as the flick paging view: x 320 at the first page, 320 - n × page width at page n.
class FLScrollView : public CCLayer {
 public:
  enum State { kIdle = 0, kTouched = 1, kGliding = 2, kMovingToTarget = 3 };
  enum Direction { kPrevious = 0, kNext = 1, kNone = 4 };

  static FLScrollView* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void setTouchEnable(bool enabled);
  // x clamped to [640 - content width, 320]; a clamp stops the velocity.
  float limitPosition(float x);
  int getPage() const;
  void setTargetPos();
  bool pageMove(int direction);
  void update(float dt) override;

  void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
  void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
  void ccTouchesEnded(CCSet* touches, CCEvent* event) override;

  void setTouchArea(const CCRect& area) { m_touchArea = area; }
  void setPageWidth(float width) { m_pageWidth = width; }
  void setListener(FlickScrollViewListener* listener) { m_listener = listener; }
  State getState() const { return m_state; }
  float getPagePosition() const { return m_position; }

 private:
  void place();

  float m_position { 320 };
  float m_startPosition { 0 };
  float m_touchStartX { 0 };
  float m_dragDistance { 0 };
  float m_velocity { 0 };
  float m_target { 0 };
  bool m_hasTarget { false };
  CCRect m_touchArea;  // screen space, y down
  State m_state { kIdle };
  float m_pageWidth { 320 };
  bool m_moving { false };
  bool m_tracking { false };
  FlickScrollViewListener* m_listener { nullptr };  // not retained
};
