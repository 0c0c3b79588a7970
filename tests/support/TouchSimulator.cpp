// @file The touch simulator.
#include "tests/support/TouchSimulator.h"

#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCNode.h"
#include "tests/support/FrameStepper.h"

namespace testsupport {

// Turns gestures given in design coordinates into touch events on the shared view. Each gesture is
// built from single events that all go through send, which converts the point, passes it to the
// view under this finger's id and then steps one frame. Events therefore cost time: a tap takes
// two frames.
CCPoint TouchSimulator::designToFrame(const CCPoint& designPoint) {
  CCPoint viewPoint = CCDirector::sharedDirector()->convertToUI(designPoint);
  return CCEGLView::sharedOpenGLView()->viewToFrame(viewPoint);
}

CCPoint TouchSimulator::worldCenterOf(CCNode* node) {
  // A 40 × 10 node gives (20, 5) in its own space, which is then converted to world space.
  const CCSize& size = node->getContentSize();
  return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
}

void TouchSimulator::send(Phase phase, const CCPoint& designPoint) {
  CCPoint pixel = designToFrame(designPoint);
  // The view takes parallel arrays; this finger fills one slot in each.
  int ids[] = { m_id };
  float xs[] = { pixel.x };
  float ys[] = { pixel.y };
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  switch (phase) {
    case Phase::Began:
      view->handleTouchesBegin(1, ids, xs, ys);
      break;
    case Phase::Moved:
      view->handleTouchesMove(1, ids, xs, ys);
      break;
    case Phase::Ended:
      view->handleTouchesEnd(1, ids, xs, ys);
      break;
    case Phase::Cancelled:
      view->handleTouchesCancel(1, ids, xs, ys);
      break;
  }
  advanceFrames(1);
}

void TouchSimulator::down(const CCPoint& designPoint) {
  send(Phase::Began, designPoint);
}

void TouchSimulator::move(const CCPoint& designPoint) {
  send(Phase::Moved, designPoint);
}

void TouchSimulator::up(const CCPoint& designPoint) {
  send(Phase::Ended, designPoint);
}

void TouchSimulator::cancel(const CCPoint& designPoint) {
  send(Phase::Cancelled, designPoint);
}

void TouchSimulator::tap(const CCPoint& designPoint) {
  down(designPoint);
  up(designPoint);
}

void TouchSimulator::tap(CCNode* node) {
  tap(worldCenterOf(node));
}

void TouchSimulator::doubleTap(const CCPoint& designPoint) {
  tap(designPoint);
  // These frames come on top of the one already stepped by the first tap's release.
  advanceFrames(kDoubleTapGapFrames);
  tap(designPoint);
}

void TouchSimulator::drag(const CCPoint& from, const CCPoint& to, int steps) {
  down(from);
  // Zero or negative counts become one move, which also avoids dividing by zero below.
  if (steps < 1) steps = 1;
  // Counting from 1 leaves out the start, already touched, and makes the last move land on the
  // end. From x 0 to 100 in 10 steps the moves go to 10, 20 and so on up to 100.
  for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
  up(to);
}

void TouchSimulator::longPress(const CCPoint& designPoint, float seconds) {
  down(designPoint);
  // The down event already stepped one frame.
  advanceSeconds(seconds - kFrameDelta);
  up(designPoint);
}

void TouchSimulator::swipeLeft(const CCPoint& start) {
  // On a 320 wide design this is 96, so ten moves of 9.6 each; with down and up the swipe takes 12
  // frames.
  float distance = CCDirector::sharedDirector()->getWinSize().width * kSwipeWidthShare;
  drag(start, start - CCPoint(distance, 0), kSwipeSteps);
}

void TouchSimulator::swipeRight(const CCPoint& start) {
  float distance = CCDirector::sharedDirector()->getWinSize().width * kSwipeWidthShare;
  drag(start, start + CCPoint(distance, 0), kSwipeSteps);
}

}  // namespace testsupport
