// @file A scroll view kept inside its bounds when its offset is set, which records for the cells
// inside whether the current touch began in its window and whether it has moved. It can also
// stack pushed children from the top down, each in a band of its own height.
#pragma once

#include <utility>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCScrollViewLoader.h"
#include "engine/layout/RetainPtr.h"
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

  // Stacking. `pushChild` adds `node` to the content below the bands pushed before it, in a band
  // `height` points tall; nothing moves until `updateView`. A node already pushed is not added again.
  void pushChild(CCNode* node, float height);
  // Gives the band of `node` a new height; false when `node` was never pushed.
  bool changeCellHeight(CCNode* node, float height);
  // Lays the bands out top to bottom over a content as tall as their sum, or as the view when
  // shorter; each node's bottom edge sits at its band's bottom. The part of the content scrolled
  // past the top stays the same (the top shows on the first layout). Does nothing before a push.
  void updateView();
  // The sum of the band heights.
  float getStackHeight() const;
  size_t getStackCount() const { return m_stack.size(); }

  // Whether `point` (screen space, y down) lies strictly inside the range.
  static bool strictlyInside(const CCPoint& point, const CCPoint& topLeft, const CCPoint& bottomRight);
  // Whether `point` is more than the move threshold from `start` on either axis.
  static bool movedBeyondThreshold(const CCPoint& start, const CCPoint& point);

 private:
  bool m_keepAboveMinimum { false };
  bool m_moved { false };
  bool m_beganInside { false };
  bool m_stackLaidOut { false };
  std::vector<std::pair<engine::RetainPtr<CCNode>, float>> m_stack;
  CCPoint m_startPoint;
  CCPoint m_rangeTopLeft;
  CCPoint m_rangeBottomRight;
};

class CCBPartsScrollTemplateViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsScrollTemplateViewBuilderLoader, CCBPartsScrollTemplateView,
                                                   CCScrollViewLoader> {};
