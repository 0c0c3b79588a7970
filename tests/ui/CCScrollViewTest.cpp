// @file Scroll views: offsets and bounds, animated moves, dragging, deceleration, bounce, zoom, touches.
#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScrollView.h"
#include "tests/input/RecordingTouchDelegate.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::advanceFrames;
using testsupport::TouchSimulator;

// Scroll views are moved by code, by simulated fingers and by stepped frames, and their offset,
// state and delegate reports are compared. The fixture's addView puts a 100 × 100 window over a
// larger container and connects it to one counter, which adds up the scroll and zoom reports of
// all views in a test. Because nothing resets that counter, checks that reports have stopped
// compare it with a value read just before. Moves and deceleration progress only when
// advanceFrames runs.
class ScrollCounter : public CCScrollViewDelegate {
 public:
  void scrollViewDidScroll(CCScrollView*) override { ++scrolled; }
  void scrollViewDidZoom(CCScrollView*) override { ++zoomed; }
  int scrolled { 0 };
  int zoomed { 0 };
};

class CCScrollViewTest : public testsupport::QuietSceneTest {
 protected:
  // A 100 × 100 view at (50, 50) over a 300 × 400 container.
  CCScrollView* addView() {
    CCLayer* container = CCLayer::create();
    container->setContentSize(CCSize(300, 400));
    CCScrollView* view = CCScrollView::create(CCSize(100, 100), container);
    view->setPosition(CCPoint(50, 50));
    view->setDelegate(&m_counter);
    view->updateInset();
    scene()->addChild(view);
    return view;
  }
  ScrollCounter m_counter;
};

TEST_F(CCScrollViewTest, OffsetsStayWithinBoundsWithoutBounce) {
  CCScrollView* view = addView();
  // The lowest offset is view size minus container size: 100 − 300 = −200 and 100 − 400 = −300.
  EXPECT_EQ(view->minContainerOffset(), CCPoint(-200, -300));
  EXPECT_EQ(view->maxContainerOffset(), CCPointZero);
  EXPECT_EQ(view->getContentSize(), CCSize(300, 400)) << "the container's size";
  // Both coordinates are out of range, x above 0 and y below −300.
  view->setContentOffset(CCPoint(50, -500));
  EXPECT_EQ(view->getContentOffset(), CCPoint(50, -500)) << "a bouncing view may go past";
  view->setBounceable(false);
  view->setContentOffset(CCPoint(50, -500));
  EXPECT_EQ(view->getContentOffset(), CCPoint(0, -300));
  // Each call that sets an offset reports once, the clamped one too.
  EXPECT_EQ(m_counter.scrolled, 2);
}

TEST_F(CCScrollViewTest, AnimatedOffsetsMoveInTheirDurationAndReportEveryFrame) {
  CCScrollView* view = addView();
  view->setContentOffsetInDuration(CCPoint(-100, -200), 0.5f);
  // One frame starts the move, then 15 frames at 60 a second make 0.25 s, half of the duration, so
  // x stands at half of −100.
  advanceFrames(1 + 15);
  EXPECT_NEAR(view->getContentOffset().x, -50, 0.01);
  int reports = m_counter.scrolled;
  EXPECT_GE(reports, 15);
  advanceFrames(15);
  EXPECT_EQ(view->getContentOffset(), CCPoint(-100, -200));
  int atEnd = m_counter.scrolled;
  advanceFrames(10);
  EXPECT_EQ(m_counter.scrolled, atEnd) << "reports stop with the move";
  view->setContentOffset(CCPoint(0, 0), true);
  // Nine frames are 0.15 s, again after one frame to start.
  advanceFrames(1 + 9);
  EXPECT_EQ(view->getContentOffset(), CCPointZero) << "animated offsets take the bounce duration";
}

TEST_F(CCScrollViewTest, DraggingMovesTheContentDeceleratesAndBouncesBack) {
  CCScrollView* view = addView();
  // This lies in the middle of the range, so the first drag and its deceleration have room before
  // an edge.
  view->setContentOffset(CCPoint(-100, -150));
  TouchSimulator finger;
  finger.down(CCPoint(100, 100));
  EXPECT_TRUE(view->isDragging());
  finger.move(CCPoint(103, 100));
  EXPECT_FALSE(view->isTouchMoved()) << "small moves do not start a drag";
  EXPECT_EQ(view->getContentOffset(), CCPoint(-100, -150));
  // This move only turns the touch into a drag. The content follows from here, so the move to 130
  // shifts it by 130 − 110 = 20, from −100 to −80.
  finger.move(CCPoint(110, 100));
  EXPECT_TRUE(view->isTouchMoved());
  finger.move(CCPoint(130, 100));
  EXPECT_EQ(view->getContentOffset(), CCPoint(-80, -150)) << "the content follows the finger";
  EXPECT_EQ(view->getScrollDistance(), CCPoint(20, 0));
  finger.up(CCPoint(130, 100));
  EXPECT_FALSE(view->isDragging());
  float released = view->getContentOffset().x;
  advanceFrames(5);
  EXPECT_GT(view->getContentOffset().x, released) << "it keeps moving after the release";
  advanceFrames(200);
  float settled = view->getContentOffset().x;
  // The comparison is exact: a view that still crept by a fraction would fail.
  advanceFrames(10);
  EXPECT_EQ(view->getContentOffset().x, settled) << "and comes to rest";

  // Flung past the edge, it comes back within bounds.
  finger.down(CCPoint(100, 100));
  for (int x = 110; x <= 145; x += 5) finger.move(CCPoint(static_cast<float>(x), 100));
  // Set by hand while the finger is down, so the release starts 30 past the edge whatever speed
  // the moves gave. This needs a view that may bounce.
  view->setContentOffset(CCPoint(30, -150));
  finger.up(CCPoint(145, 100));
  advanceFrames(120);
  EXPECT_EQ(view->getContentOffset().x, 0);
}

TEST_F(CCScrollViewTest, StoppingTheBounceLeavesTheContentWhereItStands) {
  struct Case {
    const char* name;
    bool flung;  // released mid-drag, else an animated move back within bounds
  };
  // Every case uses a view of its own and removes it at the end, so that the next one starts
  // without it.
  for (const Case& c : { Case { "decelerating", true }, Case { "bouncing back", false } }) {
    SCOPED_TRACE(c.name);
    CCScrollView* view = addView();
    view->setContentOffset(CCPoint(-100, -150));
    if (c.flung) {
      TouchSimulator finger;
      finger.down(CCPoint(100, 100));
      for (int x = 110; x <= 140; x += 10) finger.move(CCPoint(static_cast<float>(x), 100));
      finger.up(CCPoint(140, 100));
    } else {
      view->setContentOffset(CCPoint(40, -150));
      view->setContentOffset(CCPoint(0, -150), true);
    }
    // The animated move back takes nine frames, so after three the content is still on its way.
    advanceFrames(3);
    CCPoint stopped = view->getContentOffset();
    view->stopBounce();
    int reports = m_counter.scrolled;
    // Much longer than the animated move, so one that was only paused would show up here.
    advanceFrames(60);
    EXPECT_EQ(view->getContentOffset(), stopped);
    EXPECT_EQ(m_counter.scrolled, reports) << "no more reports once stopped";
    view->removeFromParent();
  }

  // A view at rest keeps its offset and reports nothing.
  CCScrollView* view = addView();
  view->setContentOffset(CCPoint(-10, -20));
  int reports = m_counter.scrolled;
  // With nothing running, the call must neither shift the content nor report.
  view->stopBounce();
  advanceFrames(5);
  EXPECT_EQ(view->getContentOffset(), CCPoint(-10, -20));
  EXPECT_EQ(m_counter.scrolled, reports);
}

TEST_F(CCScrollViewTest, TouchesAreClaimedOnlyInsideAndNeverSwallowed) {
  CCScrollView* view = addView();
  // Lower numbers are served first, so the view sees the touch before the delegate at 0. That
  // delegate can log the touch only because the view lets it through.
  view->setTouchPriority(-10);
  std::vector<std::string> log;
  testing_input::RecordingTouchDelegate below(&log, "below");
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(&below, 0, true);
  TouchSimulator finger;
  finger.down(CCPoint(100, 100));
  EXPECT_TRUE(view->isDragging());
  EXPECT_EQ(log, (std::vector<std::string> { "below.began#0" })) << "the view does not swallow";
  finger.up(CCPoint(100, 100));
  // The view covers 50 to 150 on both axes, so this point misses it.
  finger.down(CCPoint(10, 10));
  EXPECT_FALSE(view->isDragging()) << "outside the view";
  finger.up(CCPoint(10, 10));
  // The delegate lives on the stack and has to leave the dispatcher before it goes out of scope.
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(&below);
}

TEST_F(CCScrollViewTest, ZoomStaysWithinTheScaleLimits) {
  CCScrollView* view = addView();
  view->setMinScale(0.5f);
  view->setMaxScale(2);
  // 3 is cut to the maximum of 2, and the change counts as one zoom report.
  view->setZoomScale(3);
  EXPECT_EQ(view->getZoomScale(), 2);
  EXPECT_EQ(m_counter.zoomed, 1);
  view->setZoomScaleInDuration(1, 0.5f);
  // 30 frames make the 0.5 s, after one frame to start.
  advanceFrames(1 + 30);
  EXPECT_FLOAT_EQ(view->getZoomScale(), 1);
  view->setZoomScale(0.1f);
  EXPECT_EQ(view->getZoomScale(), 0.5f);
}

TEST_F(CCScrollViewTest, ChildrenGoIntoTheContainerAndVisibilityFollowsTheOffset) {
  CCScrollView* view = addView();
  CCNode* child = CCNode::create();
  child->setContentSize(CCSize(10, 10));
  child->setPosition(CCPoint(250, 350));
  // The view hands the child on to its container, so the child's position counts in container
  // coordinates.
  view->addChild(child);
  EXPECT_EQ(child->getParent(), view->getContainer());
  EXPECT_FALSE(view->isNodeVisible(child));
  // At offset 0 the window shows 0 to 100 on both axes and misses the child at (250, 350). At
  // (−200, −300) it shows 200 to 300 by 300 to 400, which holds it.
  view->setContentOffset(view->minContainerOffset());
  EXPECT_TRUE(view->isNodeVisible(child));
}

}  // namespace
