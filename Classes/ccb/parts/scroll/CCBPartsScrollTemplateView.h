// @file A scroll view kept inside its bounds when its offset is set, which records for the cells
// inside whether the current touch began in its window and whether it has moved.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCScrollViewLoader.h"
#include "engine/ui/CCScrollView.h"

class CCBReader;

class CCBPartsScrollTemplateView : public CCScrollView {
 public:
  // A touch that travels more than this from its start (on either axis) has moved.
  static constexpr float kMoveThreshold = 10;
  static constexpr float kAnimatedDuration = 0.15f;
  // The window's top lies this far below the parent's top edge plus the view's own position.
  static constexpr float kRangeMargin = 50;

  static CCBPartsScrollTemplateView* create(CCNode* parent, CCBReader* reader);
  // A view of `viewSize` around `container` (autoreleased); null when it cannot be set up.
  static CCBPartsScrollTemplateView* create(CCSize viewSize, CCNode* container);

  void onEnter() override;
  // Animated: a 0.15 s glide. Otherwise clamped to the bounds when the view does not bounce,
  // and, with keep-above-minimum, x to the bounds and y to at least the minimum.
  void setContentOffset(CCPoint offset, bool animated = false) override;
  // The touch range from the layout: the window in screen space (y down).
  void updateRangePoint();
  void setRange(const CCPoint& topLeft, const CCPoint& bottomRight);

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;

  void setKeepAboveMinimum(bool keep) { m_keepAboveMinimum = keep; }
  bool isKeepAboveMinimum() const { return m_keepAboveMinimum; }
  bool isMoved() const { return m_moved; }
  bool isBeganInside() const { return m_beganInside; }
  const CCPoint& getRangeTopLeft() const { return m_rangeTopLeft; }
  const CCPoint& getRangeBottomRight() const { return m_rangeBottomRight; }

  // Whether `point` (screen space, y down) lies strictly inside the range.
  static bool strictlyInside(const CCPoint& point, const CCPoint& topLeft, const CCPoint& bottomRight);
  // Whether `point` is more than the move threshold from `start` on either axis.
  static bool movedBeyondThreshold(const CCPoint& start, const CCPoint& point);

 private:
  bool m_keepAboveMinimum { false };
  bool m_moved { false };
  bool m_beganInside { false };
  CCPoint m_startPoint;
  CCPoint m_rangeTopLeft;
  CCPoint m_rangeBottomRight;
};

class CCBPartsScrollTemplateViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsScrollTemplateViewBuilderLoader, CCBPartsScrollTemplateView,
                                                   CCScrollViewLoader> {};
