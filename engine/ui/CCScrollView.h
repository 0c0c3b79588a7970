// @file A scrolling viewport over a container node: drag, deceleration, bounce, animated offsets, pinch zoom.
#pragma once

#include "engine/actions/CCActionTween.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLayer.h"

class CCScrollView;

enum CCScrollViewDirection {
  kCCScrollViewDirectionNone = -1,
  kCCScrollViewDirectionHorizontal = 0,
  kCCScrollViewDirectionVertical,
  kCCScrollViewDirectionBoth,
};

class CCScrollViewDelegate {
 public:
  virtual ~CCScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(CCScrollView* view) = 0;
  virtual void scrollViewDidZoom(CCScrollView* view) = 0;
};

// The view shows `viewSize` points of the container, whose position is the content offset
// (0, 0 shows its bottom-left corner; the minimum offset shows its top-right one). Touches are
// claimed only inside the view and never swallowed. One finger drags once it has moved more
// than kMoveThreshold points; released, the content keeps moving with the last frame's
// distance, slowing by kDecelerationRate a frame, and comes back within bounds in
// kBounceDuration. Two fingers zoom about their centre between the minimum and maximum scale.
// Children added to the view go into the container; the view's content size is the
// container's.
class CCScrollView : public CCLayer, public CCActionTweenDelegate {
 public:
  static constexpr float kDecelerationRate = 0.95f;
  static constexpr float kDecelerationStop = 1.0f;
  static constexpr float kBounceDuration = 0.15f;
  static constexpr float kInsetRatio = 0.2f;
  static constexpr float kMoveThreshold = 7.0f;
  // The container's action of an animated offset.
  static constexpr int kAnimatedScrollTag = 0x5C01;

  CCScrollView();
  ~CCScrollView() override;

  static CCScrollView* create();
  static CCScrollView* create(CCSize size, CCNode* container = nullptr);
  bool init() override;
  // A null container gets an empty layer.
  virtual bool initWithViewSize(CCSize size, CCNode* container = nullptr);

  // Animated: over kBounceDuration. Without bounce the offset is kept within bounds.
  virtual void setContentOffset(CCPoint offset, bool animated = false);
  CCPoint getContentOffset();
  // Moves there in `duration`, telling the delegate every frame.
  virtual void setContentOffsetInDuration(CCPoint offset, float duration);
  CCPoint minContainerOffset();
  CCPoint maxContainerOffset();

  void setZoomScale(float scale);
  void setZoomScale(float scale, bool animated);
  float getZoomScale();
  void setZoomScaleInDuration(float scale, float duration);
  float getMinScale() const { return m_fMinScale; }
  void setMinScale(float scale);
  float getMaxScale() const { return m_fMaxScale; }
  void setMaxScale(float scale);

  // Whether a node of the container is at least partly in view.
  bool isNodeVisible(CCNode* node);
  void pause(CCObject* sender);
  void resume(CCObject* sender);

  bool isDragging() const { return m_bDragging; }
  bool isTouchMoved() const { return m_bTouchMoved; }
  bool isBounceable() const { return m_bBounceable; }
  void setBounceable(bool bounceable) { m_bBounceable = bounceable; }
  // The distance the content moved in the last drag frame (also the deceleration's step).
  const CCPoint& getScrollDistance() const { return m_tScrollDistance; }

  CCSize getViewSize() const { return m_tViewSize; }
  virtual void setViewSize(CCSize size);
  CCNode* getContainer() const { return m_pContainer; }
  void setContainer(CCNode* container);
  CCScrollViewDirection getDirection() const { return m_eDirection; }
  virtual void setDirection(CCScrollViewDirection direction) { m_eDirection = direction; }
  CCScrollViewDelegate* getDelegate() const { return m_pDelegate; }
  void setDelegate(CCScrollViewDelegate* delegate) { m_pDelegate = delegate; }
  bool isClippingToBounds() const { return m_bClippingToBounds; }
  void setClippingToBounds(bool clipping) { m_bClippingToBounds = clipping; }
  // Recomputes the bounce margins after the container's size changed.
  void updateInset();
  // Stops the scrolling that continues after a release.
  void stopDeceleration();
  // Stops every move the content makes on its own (the deceleration after a release and the
  // animated return within bounds) and leaves the content where it stands.
  void stopBounce();

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
  void registerWithTouchDispatcher() override;

  // The container's size.
  void setContentSize(const CCSize& size) override;
  const CCSize& getContentSize() const override;
  void visit() override;
  using CCLayer::addChild;
  void addChild(CCNode* child, int zOrder, int tag) override;
  void updateTweenAction(float value, const char* key) override;

 protected:
  // The view's rectangle in world space.
  CCRect getViewRect();
  void relocateContainer(bool animated);
  virtual void deaccelerateScrolling(float dt);
  void performedAnimatedScroll(float dt);
  void stoppedAnimatedScroll(CCNode* node);

  CCScrollViewDelegate* m_pDelegate { nullptr };
  CCScrollViewDirection m_eDirection { kCCScrollViewDirectionBoth };
  bool m_bDragging { false };
  CCNode* m_pContainer { nullptr };
  bool m_bTouchMoved { false };
  CCPoint m_fMaxInset;
  CCPoint m_fMinInset;
  bool m_bBounceable { true };
  bool m_bClippingToBounds { true };
  CCPoint m_tScrollDistance;
  CCPoint m_tTouchPoint;
  float m_fTouchLength { 0 };
  CCArray* m_pTouches { nullptr };
  CCSize m_tViewSize;
  float m_fMinScale { 1 };
  float m_fMaxScale { 1 };
};
