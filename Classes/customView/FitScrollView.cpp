// @file A horizontal scroll view that glides to the nearest page once the player lets go.
#include "Classes/customView/FitScrollView.h"

#include <cmath>

#include "engine/base/Autoreleased.h"
#include "engine/input/CCTouch.h"

// Adds page snapping to a scroll view by handing each frame's scroll distance to a FitPageSnapper.
// Nothing snaps until setup() has given the pages and scheduled updateBoot(). Leaving the scene
// stops that update and entering does not restart it, so setup() is needed again after a return.
// Touches go on to the base view and are also measured to tell a tap from a drag.
FitScrollView* FitScrollView::create() {
  return engine::createAutoreleased<FitScrollView>([](FitScrollView* view) { return view->init(); });
}

FitScrollView* FitScrollView::create(CCSize viewSize, CCNode* container) {
  return engine::createAutoreleased<FitScrollView>(
      [&](FitScrollView* view) { return view->initWithViewSize(viewSize, container); });
}

void FitScrollView::setup(int pageCount, float pageWidth) {
  m_snapper.setup(pageCount, pageWidth);
  schedule(schedule_selector(&FitScrollView::updateBoot));
}

void FitScrollView::updateBoot(float /*dt*/) { m_snapper.step(this, getScrollDistance().x); }

void FitScrollView::setContentIndexOffset(int index) { m_snapper.requestPage(this, index); }

// Meant to follow setContentIndexOffset(), whose pending target it jumps to instead of gliding.
void FitScrollView::setContentOffsetImmediately() { m_snapper.jumpToTarget(this); }

int FitScrollView::getFocusIndex() { return m_snapper.focusIndex(this); }

void FitScrollView::onExit() {
  unschedule(schedule_selector(&FitScrollView::updateBoot));
  CCScrollView::onExit();
}

bool FitScrollView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  m_moved = false;
  m_touchStart = touch->getLocation();
  return CCScrollView::ccTouchBegan(touch, event);
}

void FitScrollView::ccTouchEnded(CCTouch* touch, CCEvent* event) {
  // While the base handler runs, m_moved is still false from the touch's start.
  CCScrollView::ccTouchEnded(touch, event);
  const CCPoint end = touch->getLocation();
  // Each axis is tested alone, so ending 8 points off on both is no move, nor is exactly 10 on
  // one. A drag that returns to its start does not count either.
  m_moved = std::fabs(end.x - m_touchStart.x) > kMoveThreshold || std::fabs(end.y - m_touchStart.y) > kMoveThreshold;
}
