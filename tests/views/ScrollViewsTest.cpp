// @file The bounded drag, snapping and flick paging views: bounds, moves, and landing on pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/scroll/CCBPartsMoveScrollView.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/customView/FLScrollView.h"
#include "Classes/customView/FitPageSnapper.h"
#include "Classes/customView/FitScrollView.h"
#include "Classes/customView/FitTableView.h"
#include "Classes/customView/FlickScrollView.h"
#include "Classes/customView/FlickScrollViewListener.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"

namespace viewstest {
namespace {

using testsupport::advanceFrames;
using testsupport::TouchSimulator;

// Width of one page, equal to the width of the scene. In the snapping views page n rests at
// content offset -320 * n. In the flick paging views the node itself moves and page 0 rests at x
// 320, so page n rests at 320 - 320 * n: page 1 at 0 and page 3 at -640.
constexpr float kPage = 320;

// A scroll view's content size is its container's; setting it also sets the bounce insets.
template <class View>
View* sized(View* view, float width, float height) {
  // The view size is given to create() and the content size only here, so the callers run this
  // before they set or read an offset. The same pointer comes back so that creating and sizing fit
  // in one expression.
  view->setContentSize(CCSize(width, height));
  return view;
}

// ---- bounded drag views ----

class BoundedDragTest : public testsupport::SceneTest {
 protected:
  // Adds a view 200 high with content 600 high, so its lowest offset is 200 - 600 = -400, where
  // the top of the content shows. The content is as wide as the view, which leaves no horizontal
  // travel.
  CCBPartsScrollTemplateView* addTemplate(bool bounce) {
    CCBPartsScrollTemplateView* view = sized(CCBPartsScrollTemplateView::create(CCSize(320, 200), nullptr), 320, 600);
    view->setDirection(kCCScrollViewDirectionVertical);
    view->setBounceable(bounce);
    view->setPosition(CCPoint(0, 100));
    scene()->addChild(view);
    return view;
  }
  TouchSimulator m_finger;
};

// Compares three ways of limiting an offset: both axes clamped, nothing clamped, and only the
// upper y side left open.
TEST_F(BoundedDragTest, OffsetsStopAtTheBounds) {
  CCBPartsScrollTemplateView* fixed = addTemplate(false);
  // Bounds: x 0 to 0, y -400 to 0.
  fixed->setContentOffset(CCPoint(-50, -1000));
  EXPECT_EQ(CCPoint(0, -400), fixed->getContentOffset());
  fixed->setContentOffset(CCPoint(30, 90));
  EXPECT_EQ(CCPoint(0, 0), fixed->getContentOffset());

  CCBPartsScrollTemplateView* bouncing = addTemplate(true);
  // With bouncing on, the same kind of request is stored unchanged, even far outside the bounds.
  bouncing->setContentOffset(CCPoint(30, -1000));
  EXPECT_EQ(CCPoint(30, -1000), bouncing->getContentOffset());
  bouncing->setKeepAboveMinimum(true);
  // Keeping the minimum pulls y from -1000 to -400 and x from 30 to 0. Below, x goes from -30 to 0
  // as well, but y 90 stays, so x is held on both sides and y only from below.
  bouncing->setContentOffset(CCPoint(30, -1000));
  EXPECT_EQ(CCPoint(0, -400), bouncing->getContentOffset());
  bouncing->setContentOffset(CCPoint(-30, 90));  // above the maximum y: kept
  EXPECT_EQ(CCPoint(0, 90), bouncing->getContentOffset());
}

// The check after three frames would fail if the animated argument were ignored, because y would
// then be -300 at once. The later check wants the exact target, not a value close to it.
TEST_F(BoundedDragTest, AnimatedOffsetsGlideOverAQuarterOfAFrameSecond) {
  CCBPartsScrollTemplateView* view = addTemplate(false);
  view->setContentOffset(CCPoint(0, -300), true);
  advanceFrames(3);
  EXPECT_GT(view->getContentOffset().y, -300);
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(CCPoint(0, -300), view->getContentOffset());
}

// The range is measured downwards from the top of the screen, while node positions go upwards. The
// top edge of the view is at 100 + 200 = 300, which is 544 - 300 = 244 from the top; the range
// starts 50 above that, at 194, and is still 200 high.
TEST_F(BoundedDragTest, TheTouchRangeAndTheMoveThreshold) {
  CCBPartsScrollTemplateView* view = addTemplate(false);
  advanceFrames(1);
  // The scene is 320 x 544; the view 200 high at y 100.
  EXPECT_EQ(CCPoint(0, 194), view->getRangeTopLeft());
  EXPECT_EQ(CCPoint(320, 394), view->getRangeBottomRight());
  using View = CCBPartsScrollTemplateView;
  EXPECT_TRUE(View::strictlyInside(CCPoint(1, 195), CCPoint(0, 194), CCPoint(320, 394)));
  // A point on an edge counts as outside: here x equals the left edge, and in the next check y 394
  // equals the bottom edge.
  EXPECT_FALSE(View::strictlyInside(CCPoint(0, 300), CCPoint(0, 194), CCPoint(320, 394)));
  EXPECT_FALSE(View::strictlyInside(CCPoint(100, 394), CCPoint(0, 194), CCPoint(320, 394)));
  // Each axis is compared with 10 by itself and must exceed it. A move of (10, -10) covers about
  // 14 points in a straight line and still does not count, while 10.5 on y alone does.
  EXPECT_FALSE(View::movedBeyondThreshold(CCPoint(0, 0), CCPoint(10, -10)));
  EXPECT_TRUE(View::movedBeyondThreshold(CCPoint(0, 0), CCPoint(0, 10.5f)));

  // Design y 250 is screen y 294: inside.
  m_finger.drag(CCPoint(100, 250), CCPoint(100, 260), 1);
  // Touching inside the range and moving are tracked separately: a drag of exactly 10 points began
  // inside but has not moved the view. The second drag differs by only half a point and sets the
  // moved flag.
  EXPECT_TRUE(view->isBeganInside());
  EXPECT_FALSE(view->isMoved());
  m_finger.drag(CCPoint(100, 250), CCPoint(100, 260.5f), 1);
  EXPECT_TRUE(view->isMoved());
}

// Pushed children stack from the top down; resizing a band moves the bands below it and keeps
// the part scrolled past the top.
TEST_F(BoundedDragTest, PushedChildrenStackFromTheTop) {
  CCBPartsScrollTemplateView* view = addTemplate(false);
  view->updateView();  // nothing pushed: the content keeps its size
  EXPECT_EQ(600, view->getContentSize().height);

  CCNode* elsewhere = CCNode::create();
  scene()->addChild(elsewhere);
  CCNode* bands[3] = { CCNode::create(), CCNode::create(), CCNode::create() };
  // Gives this band a parent before it is pushed, so pushChild() has to take it out of that
  // parent. The check on its parent below confirms that it ends up in the container.
  elsewhere->addChild(bands[1]);
  // The band's own height of 20 differs from the 30 it is pushed with. Its first expected
  // position, 200 - 100 - 50 - 30 = 20, shows that the pushed height is the one used for stacking.
  bands[2]->setContentSize(CCSize(40, 20));
  view->pushChild(bands[0], 100);
  view->pushChild(bands[1], 50);
  view->pushChild(bands[2], 30);
  // The second push changes neither the count nor the height: the first band is still expected at
  // 200 - 100 = 100, not at 130.
  view->pushChild(bands[0], 70);  // already pushed: ignored
  EXPECT_EQ(3U, view->getStackCount());
  EXPECT_EQ(view->getContainer(), bands[1]->getParent());

  // One change and the layout expected after it. The steps build on each other, since heights and
  // offset carry over, so their order matters.
  struct Step {
    int band;
    float height;
    float scrollTo;  // a content offset set before the change, or 1 for none
    float contentHeight;
    float positions[3];
    float offset;
  };
  // In the third row the content grows from 380 to 420, so the lowest offset goes from -180 to
  // -220. Offset -100 was 80 above the old minimum, and -220 + 80 = -140. In the last row the kept
  // part is 220, the new minimum is -120, and the sum of 100 is cut to 0.
  const Step steps[] = {
    { -1, 0, 1, 200, { 100, 50, 20 }, 0 },          // shorter than the view: as tall as the view
    { 1, 250, 1, 380, { 280, 30, 0 }, -180 },       // taller: the top shows
    { 2, 70, -100, 420, { 320, 70, 0 }, -140 },     // scrolled 80 past the top: still 80
    { 0, 0, 0, 320, { 320, 70, 0 }, 0 },            // an empty band; the kept part is cut to the bounds
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.contentHeight);
    // This view does not bounce, so its offsets never rise above 0 and the value 1 is free to mean
    // that no offset is set.
    if (step.scrollTo <= 0) view->setContentOffset(CCPoint(0, step.scrollTo));
    if (step.band >= 0) {
      // The new height is given first and updateView() is called after it; positions, content
      // height and offset are read only after that call.
      EXPECT_TRUE(view->changeCellHeight(bands[step.band], step.height));
    }
    view->updateView();
    EXPECT_EQ(step.contentHeight, view->getContentSize().height);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(step.positions[i], bands[i]->getPositionY()) << i;
    EXPECT_EQ(step.offset, view->getContentOffset().y);
  }
  // A node that was never pushed is refused, and the total stays at 0 + 250 + 70 = 320.
  EXPECT_FALSE(view->changeCellHeight(elsewhere, 10));
  EXPECT_EQ(320, view->getStackHeight());
}

// The same drag runs twice, so the call to setEnabled() is the only difference between the two
// halves. The view starts at -400, its lowest offset, and an upward drag can therefore only raise
// it.
TEST_F(BoundedDragTest, AMoveViewTakesTouchesOnlyOnceEnabled) {
  CCBPartsMoveScrollView* view = sized(CCBPartsMoveScrollView::create(CCSize(320, 200), nullptr), 320, 600);
  view->setDirection(kCCScrollViewDirectionVertical);
  view->setPosition(CCPoint(0, 100));
  scene()->addChild(view);
  view->setContentOffset(CCPoint(0, -400));
  m_finger.drag(CCPoint(100, 150), CCPoint(100, 250), 10);
  advanceFrames(30);
  EXPECT_EQ(CCPoint(0, -400), view->getContentOffset());
  EXPECT_FALSE(view->isMoved());

  view->setEnabled(true);
  m_finger.drag(CCPoint(100, 150), CCPoint(100, 250), 10);
  advanceFrames(60);
  EXPECT_TRUE(view->isMoved());
  EXPECT_GT(view->getContentOffset().y, -400);
}

// ---- snapping views ----

TEST(FitPageRules, TheNearestPageGoesToTheStartWhenExactlyHalfWay) {
  // Pages are counted in the sign of the offset, so scrolling to the second page gives -1. A tie
  // goes to the page nearer the start: -160 gives 0 and -161 gives -1, and likewise -480 gives -1
  // and -481 gives -2.
  struct Case {
    float x;
    int page;
  } cases[] = { { 0, 0 }, { -128, 0 }, { -160, 0 }, { -161, -1 }, { -192, -1 }, { -480, -1 }, { -481, -2 } };
  for (const Case& c : cases) EXPECT_EQ(c.page, FitPageSnapper::nearestPage(c.x, kPage)) << c.x;
}

// Four pages in a view one page wide, so the offsets run from 0 to -960. The snapper learns the
// page count and width only through setup(), which must match the content size.
class FitScrollTest : public testsupport::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    m_view = sized(FitScrollView::create(CCSize(kPage, 200), nullptr), kPage * 4, 200);
    m_view->setDirection(kCCScrollViewDirectionHorizontal);
    m_view->setPosition(CCPoint(0, 100));
    scene()->addChild(m_view);
    m_view->setup(4, kPage);
  }
  // A slow drag to the left by `distance` after the start threshold, then release and settle.
  void slowDragLeft(float distance) {
    // The first move of 20 points only gets the drag going, and `distance` is counted from x 280.
    // Splitting it into 40 moves keeps the speed low, 4.8 points a move for 192 points, so the
    // landing page depends on the place of release and not on speed.
    m_finger.down(CCPoint(300, 200));
    m_finger.move(CCPoint(280, 200));  // starts the drag
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) m_finger.move(CCPoint(280 - distance * i / steps, 200));
    m_finger.up(CCPoint(280 - distance, 200));
    advanceFrames(120);
  }
  FitScrollView* m_view { nullptr };
  TouchSimulator m_finger;
};

// The first drag covers 128 points, less than half a page, and returns to 0. The second covers 192
// and goes on to page 1. It starts from page 0 again because the first one has fully settled.
TEST_F(FitScrollTest, ASlowDragLandsOnTheNearestPage) {
  slowDragLeft(0.4f * kPage);
  EXPECT_FLOAT_EQ(0, m_view->getContentOffset().x);
  EXPECT_EQ(FitPageSnapper::kIdle, m_view->getSnapper().getState());
  EXPECT_TRUE(m_view->isMoved());
  slowDragLeft(0.6f * kPage);
  EXPECT_FLOAT_EQ(-kPage, m_view->getContentOffset().x);
  EXPECT_EQ(1, m_view->getFocusIndex());
}

// How many pages the flick crosses is left open. What must hold is that the offset is an exact
// multiple of the page width and agrees with the focus index.
TEST_F(FitScrollTest, AFlickLandsExactlyOnAPage) {
  m_finger.drag(CCPoint(310, 200), CCPoint(10, 200), 5);  // 60 points a frame
  advanceFrames(240);
  const float x = m_view->getContentOffset().x;
  const int page = m_view->getFocusIndex();
  EXPECT_GE(page, 1);
  EXPECT_FLOAT_EQ(-kPage * static_cast<float>(page), x);
}

TEST_F(FitScrollTest, AFlickPastTheLastPageBouncesBackWithoutASnap) {
  m_view->setContentIndexOffset(3);
  // Without this call the view would glide to the page over several frames; here it must be at
  // -960 before the drag begins.
  m_view->setContentOffsetImmediately();
  EXPECT_FLOAT_EQ(-3 * kPage, m_view->getContentOffset().x);
  slowDragLeft(100);
  EXPECT_FLOAT_EQ(-3 * kPage, m_view->getContentOffset().x);
  EXPECT_EQ(3, m_view->getFocusIndex());
}

// A glide is watched while under way: after three frames the offset lies strictly between 0 and
// -640. Touching the view then drops the target, which reads 0 again, so page 2 has to be
// requested a second time after the release.
TEST_F(FitScrollTest, PageRequestsGlideAndADragCancelsTheGlide) {
  m_view->setContentIndexOffset(4);  // past the last page: ignored
  EXPECT_EQ(FitPageSnapper::kIdle, m_view->getSnapper().getState());
  m_view->setContentIndexOffset(2);
  advanceFrames(3);
  EXPECT_LT(m_view->getContentOffset().x, 0);
  EXPECT_GT(m_view->getContentOffset().x, -2 * kPage);
  m_finger.down(CCPoint(200, 200));
  advanceFrames(1);
  EXPECT_EQ(FitPageSnapper::kDragging, m_view->getSnapper().getState());
  EXPECT_FLOAT_EQ(0, m_view->getSnapper().getTargetX());
  m_finger.up(CCPoint(200, 200));

  m_view->setContentIndexOffset(2);
  advanceFrames(120);
  EXPECT_FLOAT_EQ(-2 * kPage, m_view->getContentOffset().x);
}

// Three empty cells, each exactly one page wide, to agree with the setup(3, kPage) call on the
// table.
class PageCells : public CCTableViewDataSource {
 public:
  CCSize cellSizeForTable(CCTableView* /*table*/) override { return CCSize(kPage, 200); }
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int /*idx*/) override {
    // Takes a cell the table has put aside if there is one and creates one otherwise. The index is
    // not needed because the cells are all alike.
    CCTableViewCell* cell = table->dequeueCell();
    return cell ? cell : CCTableViewCell::create();
  }
  unsigned int numberOfCellsInTableView(CCTableView* /*table*/) override { return 3; }
};

TEST_F(FitScrollTest, TheTableViewSnapsTheSameWay) {
  PageCells cells;
  FitTableView* table = FitTableView::create(&cells, CCSize(kPage, 200));
  ASSERT_NE(nullptr, table);
  table->setDirection(kCCScrollViewDirectionHorizontal);
  table->reloadData();
  // The table covers y 320 to 520, above the fixture's own view at 100 to 300, so a touch at y 400
  // reaches only the table. The drag of 200 points passes half a page and must end on page 1.
  table->setPosition(CCPoint(0, 320));
  scene()->addChild(table);
  table->setup(3, kPage);
  m_finger.down(CCPoint(300, 400));
  m_finger.move(CCPoint(280, 400));
  for (int i = 1; i <= 40; ++i) m_finger.move(CCPoint(280 - 200.0f * i / 40, 400));
  m_finger.up(CCPoint(80, 400));
  advanceFrames(120);
  EXPECT_FLOAT_EQ(-kPage, table->getContentOffset().x);
  EXPECT_EQ(1, table->getFocusIndex());
}

// ---- flick paging views ----

class PageLog : public FlickScrollViewListener {
 public:
  // Every callback adds one word, with the page number where there is one, so a single comparison
  // checks which events came, in what order and for which page.
  void flickScrollViewTouchesEnded(CCNode*, CCSet*, CCEvent*) override { events.push_back("ended"); }
  void flickScrollViewPageMoveStarted(CCNode*, int page) override { events.push_back("start" + std::to_string(page)); }
  void flickScrollViewMoveWillSettle(int page) override { events.push_back("settle" + std::to_string(page)); }
  void flickScrollViewMoveEnded(CCNode*) override { events.push_back("done"); }
  std::vector<std::string> events;
};

// Puts a pager of four pages at x 320, the resting place of page 0. The touch area covers the
// whole screen, so a test that needs a smaller one sets it afterwards.
template <class View>
View* addPager(CCScene* scene, PageLog* log) {
  View* view = View::create();
  view->setContentSize(CCSize(kPage * 4, 300));
  view->setPosition(CCPoint(320, 0));
  view->setTouchArea(CCRect(0, 0, 320, 544));
  view->setListener(log);
  scene->addChild(view);
  return view;
}

class FlickPagingTest : public testsupport::SceneTest {
 protected:
  PageLog m_log;
  TouchSimulator m_finger;
};

// The limit lies between the two drags: 14 points slide back to 320, 15 turn the page. The release
// is reported in both cases, the page events only when a page turns.
TEST_F(FlickPagingTest, AFlickOfMoreThanFourteenPointsTurnsOnePage) {
  FlickScrollView* view = addPager<FlickScrollView>(scene(), &m_log);
  m_finger.drag(CCPoint(200, 300), CCPoint(186, 300), 1);
  advanceFrames(60);
  EXPECT_FLOAT_EQ(320, view->getPositionX());
  EXPECT_EQ((std::vector<std::string> { "ended" }), m_log.events);

  m_log.events.clear();
  m_finger.drag(CCPoint(200, 300), CCPoint(185, 300), 1);
  advanceFrames(90);
  EXPECT_FLOAT_EQ(0, view->getPositionX());
  EXPECT_EQ(1, view->getPage());
  // The release comes first, then the start of the move, then the notice that it will settle, and
  // last its end.
  EXPECT_EQ((std::vector<std::string> { "ended", "start1", "settle1", "done" }), m_log.events);

  m_log.events.clear();
  m_finger.drag(CCPoint(100, 300), CCPoint(130, 300), 1);  // back to the first page
  advanceFrames(90);
  EXPECT_FLOAT_EQ(320, view->getPositionX());
}

// The drag covers 100 points, far more than the 15 that turn a page in one move, but at 4 points a
// move. Distance alone therefore turns no page.
TEST_F(FlickPagingTest, ASlowDragTurnsNoPageOfTheFlickView) {
  FlickScrollView* view = addPager<FlickScrollView>(scene(), &m_log);
  m_finger.drag(CCPoint(250, 300), CCPoint(150, 300), 25);
  advanceFrames(60);
  EXPECT_FLOAT_EQ(320, view->getPositionX());
  EXPECT_EQ(FlickScrollView::kIdle, view->getState());
}

TEST_F(FlickPagingTest, PageRequestsAtTheEnds) {
  FlickScrollView* view = addPager<FlickScrollView>(scene(), &m_log);
  // On the first page a request for the previous one returns false and tells the listener nothing.
  EXPECT_FALSE(view->requestPageMove(FlickScrollView::kPrevious));
  EXPECT_TRUE(m_log.events.empty());
  view->setPage(3);
  EXPECT_FLOAT_EQ(-640, view->getPositionX());
  // The last page behaves differently from the first: the request is accepted, a move to the same
  // page 3 starts and ends without a settle event, and the position does not change.
  EXPECT_TRUE(view->requestPageMove(FlickScrollView::kNext));
  EXPECT_FALSE(view->requestPageMove(FlickScrollView::kPrevious));  // refused while moving
  advanceFrames(10);
  EXPECT_FLOAT_EQ(-640, view->getPositionX());
  EXPECT_EQ((std::vector<std::string> { "start3", "done" }), m_log.events);
  // An index past the last page leaves the view on the last one.
  view->setPage(9);
  EXPECT_FLOAT_EQ(-640, view->getPositionX());
}

TEST_F(FlickPagingTest, TouchesOutsideTheAreaAreIgnored) {
  FlickScrollView* view = addPager<FlickScrollView>(scene(), &m_log);
  // The area is measured from the top of the screen, so y 300 of the drag is 544 - 300 = 244
  // there, below the strip of 100. Not even the release is reported to the listener.
  view->setTouchArea(CCRect(0, 0, 320, 100));  // the top strip of the screen
  m_finger.drag(CCPoint(200, 300), CCPoint(150, 300), 1);
  advanceFrames(60);
  EXPECT_FLOAT_EQ(320, view->getPositionX());
  EXPECT_TRUE(m_log.events.empty());
}

// Damping grows with the length: 10 gives half, 100 gives 42.8 and 1000 only 66.56, with the sign
// kept. Position 160 is halfway between page 0 at 320 and page 1 at 0 and counts as page 0.
// Positions are limited to 320 and, for a content width of 1280, -640.
TEST(FlickPagingRules, DampedLengthsAndPagesOfPositions) {
  EXPECT_FLOAT_EQ(5, FlickScrollView::calcMoveLength(10));
  EXPECT_FLOAT_EQ(42.8f, FlickScrollView::calcMoveLength(100));
  EXPECT_FLOAT_EQ(-42.8f, FlickScrollView::calcMoveLength(-100));
  EXPECT_FLOAT_EQ(66.56f, FlickScrollView::calcMoveLength(1000));
  EXPECT_EQ(0, FlickScrollView::pageAt(160, kPage));
  EXPECT_EQ(1, FlickScrollView::pageAt(159, kPage));
  EXPECT_EQ(2, FlickScrollView::pageAt(-320, kPage));
  EXPECT_FLOAT_EQ(320, FlickScrollView::clampPosition(400, 1280));
  EXPECT_FLOAT_EQ(-640, FlickScrollView::clampPosition(-700, 1280));
}

// Unlike the flick view, this one follows a slow drag and settles on the nearest page: 320 - 200 =
// 120 is nearer to 0 than to 320, so page 1 wins.
TEST_F(FlickPagingTest, TheFollowingViewGlidesToAPageAfterASlowDragAndAFlick) {
  FLScrollView* view = addPager<FLScrollView>(scene(), &m_log);
  m_finger.drag(CCPoint(260, 300), CCPoint(60, 300), 40);  // 5 points a move: a slow drag
  EXPECT_NEAR(120, view->getPositionX(), 6);  // one gliding frame ran after the release
  advanceFrames(120);
  EXPECT_FLOAT_EQ(0, view->getPositionX());
  EXPECT_EQ(1, view->getPage());
  EXPECT_EQ("done", m_log.events.back());

  // One fast drag may cross several pages here, from page 1 at 0 to the last at -640. The reverse
  // flick crosses all of them and stops at 320.
  m_finger.drag(CCPoint(260, 300), CCPoint(160, 300), 2);  // 50 points a move: glides to the end
  advanceFrames(240);
  EXPECT_FLOAT_EQ(-640, view->getPositionX());
  m_finger.drag(CCPoint(10, 300), CCPoint(310, 300), 2);
  advanceFrames(240);
  EXPECT_FLOAT_EQ(320, view->getPositionX());
}

}  // namespace
}  // namespace viewstest
