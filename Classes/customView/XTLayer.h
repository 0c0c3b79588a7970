// @file A layer that turns raw touches into gestures: tap, double tap, long tap and swipe.
#pragma once

#include <cstdint>

#include "engine/scene/CCLayer.h"

class CCArray;
class CCSet;

// Subclasses enable touches in either mode and override the hooks they need. Points given to
// the hooks are in the layer's node space.
class XTLayer : public CCLayer {
 public:
  // The direction the finger moved (y grows upwards).
  enum XTTouchDirection { XTTouchDirectionRight = 0, XTTouchDirectionLeft = 1, XTTouchDirectionDown = 2, XTTouchDirectionUp = 3 };

  static constexpr float kSwipeDistancePercent = 30;
  static constexpr float kSwipeTimeMillis = 500;
  static constexpr float kLongTapMillis = 2000;
  static constexpr float kDoubleTapMillis = 250;

  XTLayer();
  ~XTLayer() override;

  // Targeted mode: began claims every touch.
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  // Standard mode: the first touch of the set.
  void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
  void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
  void ccTouchesEnded(CCSet* touches, CCEvent* event) override;

  virtual void xtTouchesBegan(CCSet* /*touches*/, CCEvent* /*event*/) {}
  virtual void xtTouchesMoved(CCSet* /*touches*/, CCEvent* /*event*/) {}
  virtual void xtTouchesEnded(CCSet* /*touches*/, CCEvent* /*event*/) {}
  virtual void xtTouchesBegan(CCPoint /*position*/) {}
  virtual void xtTouchesMoved(CCPoint /*position*/) {}
  virtual void xtTouchesEnded(CCPoint /*position*/) {}
  virtual void xtTapGesture(CCPoint /*position*/) {}
  virtual void xtDoubleTapGesture(CCPoint /*position*/) {}
  virtual void xtLongTapGesture(CCPoint /*position*/) {}
  virtual void xtSwipeGesture(XTTouchDirection /*direction*/, float /*distance*/, float /*speed*/) {}

  // The touches of a set as an array (autoreleased).
  static CCArray* xtAllTouchextromSet(CCSet* touches);
  // Wall-clock time in whole milliseconds (kept 64 bits wide so that differences never wrap).
  static int64_t millisecondNow();
  // Decides between a tap and a double tap once the double-tap interval has passed.
  void tapHandler(float dt);

  XTTouchDirection getSwipeDirection() const { return m_swipeDirection; }
  // The share of the window (percent) a swipe must travel.
  float getSwipeThresholdPercent() const { return m_swipeThresholdPercent; }
  void setSwipeThresholdPercent(float percent) { m_swipeThresholdPercent = percent; }
  int getTapCount() const { return m_tapCount; }

 private:
  void began(CCTouch* touch);
  void moved(CCTouch* touch);
  void ended(CCTouch* touch);
  static CCTouch* firstTouch(CCSet* touches);

  XTTouchDirection m_swipeDirection { XTTouchDirectionRight };
  float m_swipeThresholdPercent { kSwipeDistancePercent };
  float m_swipeTimeLimit { kSwipeTimeMillis };
  float m_longTapTime { kLongTapMillis };
  float m_doubleTapInterval { kDoubleTapMillis };
  CCPoint m_startPoint;
  CCPoint m_currentPoint;
  CCPoint m_firstPoint;
  CCPoint m_endPoint;
  bool m_moved { false };
  int64_t m_startTime { 0 };
  int m_tapCount { 0 };
};
