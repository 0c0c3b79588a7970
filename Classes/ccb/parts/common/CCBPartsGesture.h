// @file A layer of a layout that reports swipes and taps on it to its owner.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/customView/XTLayer.h"
#include "engine/layout/CCLayerLoader.h"

class CCBPartsGestureDelegate;

// Its first direction is a swipe to the right, its second a swipe to the left; vertical swipes
// and long or double taps are not reported. It takes every touch that begins on it, without
// swallowing it.
class CCBPartsGesture : public XTLayer {
 public:
  static constexpr int kFirstDirection = 1;
  static constexpr int kSecondDirection = 2;

  static CCBPartsGesture* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

  void setDelegate(CCBPartsGestureDelegate* delegate) { m_delegate = delegate; }
  void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;
  void xtTapGesture(CCPoint position) override;

 private:
  CCBPartsGestureDelegate* m_delegate { nullptr };
};

class CCBPartsGestureBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGestureBuilderLoader, CCBPartsGesture, CCLayerLoader> {};
