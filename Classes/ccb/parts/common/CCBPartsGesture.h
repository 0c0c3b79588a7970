// @file A layer of a layout that reports touches, swipes and taps on it to its owner.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/customView/XTLayer.h"
#include "engine/layout/CCLayerLoader.h"

class CCBPartsGestureDelegate;

// Takes every touch that begins inside its content rectangle, without swallowing it: the owner
// hears the lock at the start, every move, the release, swipes made while touching and taps
// inside. Long and double taps are not reported.
class CCBPartsGesture : public XTLayer {
 public:
  static CCBPartsGesture* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

  void setDelegate(CCBPartsGestureDelegate* delegate) { m_delegate = delegate; }
  CCBPartsGestureDelegate* getDelegate() const { return m_delegate; }
  bool isTouching() const { return m_touching; }

  void xtTouchesMoved(CCPoint position) override;
  void xtTouchesEnded(CCPoint position) override;
  void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;
  void xtTapGesture(CCPoint position) override;

 private:
  // Strictly inside the size recorded at entry.
  bool isInside(const CCPoint& point) const;

  CCBPartsGestureDelegate* m_delegate { nullptr };
  bool m_touching { false };
  CCSize m_size;
};

class CCBPartsGestureBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGestureBuilderLoader, CCBPartsGesture, CCLayerLoader> {};
