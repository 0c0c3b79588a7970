// @file The page snap of the snapping scroll and table views: once a released list has nearly
// stopped it glides to the nearest page boundary. Decides from plain numbers, without a scene.
#pragma once

class CCScrollView;

class FitPageSnapper {
 public:
  enum State { kIdle = 0, kDragging = 1, kReleased = 2, kSnapping = 3 };
  // A released list starts its glide once it moves this little a frame.
  static constexpr float kSnapSpeed = 8;
  // Each glide frame closes this share of the distance...
  static constexpr float kGlideShare = 0.14f;
  // ...until it is this close, when it lands.
  static constexpr float kLandDistance = 2;

  // The nearest page to offset x (0 at the first page, negative further on) as the non-positive
  // page multiplier: a position exactly half-way goes to the page nearer the start.
  static int nearestPage(float x, float pageWidth);

  void setup(int pageCount, float pageWidth);
  // One frame of the snap for `view`; `speed` is the base view's scroll distance a frame on x.
  void step(CCScrollView* view, float speed);
  // Glides to page `index` (0 ≤ index < page count; anything else is ignored).
  void requestPage(CCScrollView* view, int index);
  // Jumps to the pending target at once.
  void jumpToTarget(CCScrollView* view);
  // The page in front of `view`.
  int focusIndex(CCScrollView* view) const;

  State getState() const { return m_state; }
  int getPageCount() const { return m_pageCount; }
  float getPageWidth() const { return m_pageWidth; }
  float getTargetX() const { return m_targetX; }

 private:
  static bool pastEnd(CCScrollView* view, float x);
  void forgetTarget();

  State m_state { kIdle };
  int m_pageCount { 0 };
  float m_pageWidth { 0 };
  float m_targetX { 0 };
};
