// @file The page snap of the snapping scroll and table views.
#include "Classes/customView/FitPageSnapper.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CCScrollView.h"

// Turns the free scrolling of a view into page snapping, driven by one step() call per frame. The
// state goes from idle to dragging to released, waits there until the list is slow, and then
// glides to a page boundary and lands. requestPage() enters the glide directly from any state.
// Offsets are 0 at the first page and negative further on, and m_targetX goes back to 0 whenever a
// target is dropped.
int FitPageSnapper::nearestPage(float x, float pageWidth) {
  const int width = static_cast<int>(pageWidth);
  if (width <= 0) return 0;
  // With 320-point pages, x = -500 divides to -1 with a remainder of -180; 160 is less than 180,
  // so the result is -2. At -480 the remainder is exactly half and the result stays -1.
  int page = static_cast<int>(x) / width;
  if (static_cast<int>(pageWidth / 2) < -std::fmod(x, pageWidth)) page -= 1;
  return page;
}

void FitPageSnapper::setup(int pageCount, float pageWidth) {
  m_pageCount = pageCount;
  m_pageWidth = pageWidth;
}

bool FitPageSnapper::pastEnd(CCScrollView* view, float x) {
  // True once the content's right edge has come inside the view: 960 points of content in a 320
  // view is past the end below x = -640.
  return -view->getContainer()->getContentSize().width > x - view->getViewSize().width;
}

void FitPageSnapper::forgetTarget() { m_targetX = 0; }

void FitPageSnapper::step(CCScrollView* view, float speed) {
  if (!view || !view->getContainer()) return;
  const float x = view->getContentOffset().x;
  switch (m_state) {
    case kIdle:
      if (view->isDragging()) m_state = kDragging;
      return;
    case kDragging:
      if (!view->isDragging()) m_state = kReleased;
      return;
    case kReleased: {
      if (pastEnd(view, x) || x > 0) {
        m_state = kIdle;  // the base view bounces back by itself
        return;
      }
      if (std::fabs(speed) > kSnapSpeed) return;
      // Five pages allow multipliers from -4 to 0.
      const int page = std::max(1 - m_pageCount, std::min(0, nearestPage(x, m_pageWidth)));
      m_targetX = static_cast<float>(page) * m_pageWidth;
      // Without this the view's own inertia would keep moving the offset against the glide.
      view->stopDeceleration();
      m_state = kSnapping;
      return;
    }
    case kSnapping: {
      if (view->isDragging()) {
        m_state = kDragging;
        forgetTarget();
        return;
      }
      const float y = view->maxContainerOffset().y;
      if (std::fabs(m_targetX - x) <= kLandDistance) {
        view->setContentOffset(CCPoint(m_targetX, y), false);
        view->stopDeceleration();
        forgetTarget();
        m_state = kIdle;
        return;
      }
      // A gap of 100 points becomes 86, then about 74.
      view->setContentOffset(CCPoint(x + (m_targetX - x) * kGlideShare, y), false);
      return;
    }
  }
}

void FitPageSnapper::requestPage(CCScrollView* view, int index) {
  // The count comes from setup(), so every index is ignored before it is called.
  if (!view || index < 0 || index >= m_pageCount) return;
  m_targetX = -(view->maxContainerOffset().x + static_cast<float>(index) * m_pageWidth);
  view->stopDeceleration();
  m_state = kSnapping;
}

void FitPageSnapper::jumpToTarget(CCScrollView* view) {
  if (!view) return;
  view->stopDeceleration();
  // With no target pending m_targetX is 0, so this goes to offset 0.
  view->setContentOffset(CCPoint(m_targetX, view->maxContainerOffset().y), false);
  forgetTarget();
  m_state = kIdle;
}

int FitPageSnapper::focusIndex(CCScrollView* view) const {
  if (!view || !view->getContainer()) return 0;
  const float x = view->getContentOffset().x;
  if (pastEnd(view, x)) return m_pageCount - 1;
  if (x > 0) return 0;
  // Uses the live offset, not the target, so the index can lag while a glide runs.
  return -nearestPage(x, m_pageWidth);
}
