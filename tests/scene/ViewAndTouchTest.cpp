// @file The GL view's resolution policies and touch conversion, layers taking touches, the native entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/CCSet.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCApplication.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/NativeEntry.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"

using testsupport::advanceFrames;
using testsupport::TouchSimulator;

namespace {

// A suite of its own for the view tests. They rely on the screen and design size that the shared
// fixture sets up.
class ViewTest : public testsupport::SceneTest {};

TEST_F(ViewTest, ShowAllLetterBoxesATallFrameAndConvertsTouches) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  // The fixture's screen: 640 × 1136 pixels showing 320 × 544 points at scale 2,
  // with 24-pixel bands above and below.
  EXPECT_EQ(view->getScaleX(), 2.0f);
  EXPECT_EQ(view->getScaleY(), 2.0f);
  EXPECT_EQ(view->getViewPortRect(), CCRect(0, 24, 640, 1088));
  EXPECT_EQ(CCDirector::sharedDirector()->getWinSize(), CCSize(320, 544));
  EXPECT_EQ(CCDirector::sharedDirector()->getWinSizeInPixels(), CCSize(320, 544));
  // The viewport's offset comes off first, then the scale: ((320 - 0) / 2, (24 - 24) / 2) = (160,
  // 0). Likewise (100, 568) gives (50, 544 / 2 = 272). These points still count y from the top.
  EXPECT_EQ(view->frameToView(ccp(320, 24)), ccp(160, 0));
  EXPECT_EQ(view->frameToView(ccp(100, 568)), ccp(50, 272));
  // convertToGL only flips y within the design height: 544 - 4 = 540.
  EXPECT_EQ(CCDirector::sharedDirector()->convertToGL(ccp(50, 4)), ccp(50, 540));

  // A touch in pixels reaches a delegate in design points, y up.
  struct Catcher : CCTouchDelegate {
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
      location = touch->getLocation();
      id = touch->getID();
      return true;
    }
    CCPoint location;
    int id { -1 };
  } catcher;
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(&catcher, 0, true);
  nativeTouchesBegin(3, 100, 568 + 24);
  // The whole path in numbers: pixel y 592 less the 24 band is 568, halved is 284, and flipped to
  // count upwards is 544 - 284 = 260. Pixel x 100 becomes 50.
  EXPECT_EQ(catcher.location, ccp(50, 544 - 284));
  EXPECT_EQ(catcher.id, 3);
  nativeTouchesEnd(3, 100, 600);
  // The dispatcher must let go of the delegate here, because catcher is a local object that ends
  // with this test.
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(&catcher);
}

TEST_F(ViewTest, ResolutionPoliciesScaleAndCropAsNamed) {
  struct Case {
    ResolutionPolicy policy;
    CCSize design;
    float scaleX;
    float scaleY;
    CCRect viewport;
    CCSize visible;
  };
  // The frame is 640 by 1136. For 320 by 480 the ratios are 2 across and about 2.37 down. Show-all
  // takes the smaller and centres 960 pixels, leaving (1136 - 960) / 2 = 88. No-border takes the
  // larger, so the viewport is about 757 wide, starts at a negative x, and only about 270 points
  // of width stay visible. The fixed policies scale by one side and let the visible size follow on
  // the other, as in 1136 / 2 = 568.
  const std::vector<Case> cases = {
    { kResolutionShowAll, { 320, 480 }, 2, 2, { 0, 88, 640, 960 }, { 320, 480 } },
    { kResolutionExactFit, { 320, 480 }, 2, 1136.f / 480, { 0, 0, 640, 1136 }, { 320, 480 } },
    { kResolutionNoBorder, { 320, 480 }, 1136.f / 480, 1136.f / 480, { (640 - 320 * 1136.f / 480) / 2, 0, 320 * 1136.f / 480, 1136 }, { 640 / (1136.f / 480), 480 } },
    { kResolutionFixedHeight, { 320, 568 }, 2, 2, { 0, 0, 640, 1136 }, { 320, 568 } },
    { kResolutionFixedWidth, { 320, 480 }, 2, 2, { 0, 0, 640, 1136 }, { 320, 568 } },
  };
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.policy));
    view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY);
    EXPECT_FLOAT_EQ(view->getViewPortRect().origin.x, c.viewport.origin.x);
    EXPECT_FLOAT_EQ(view->getViewPortRect().origin.y, c.viewport.origin.y);
    EXPECT_FLOAT_EQ(view->getViewPortRect().size.width, c.viewport.size.width);
    EXPECT_FLOAT_EQ(view->getViewPortRect().size.height, c.viewport.size.height);
    EXPECT_FLOAT_EQ(view->getVisibleSize().width, c.visible.width);
    EXPECT_FLOAT_EQ(view->getVisibleSize().height, c.visible.height);
  }
}

// A layer that logs the touches it gets.
class TouchLayer : public CCLayer {
 public:
  static TouchLayer* create() {
    auto* layer = new TouchLayer();
    layer->init();
    layer->autorelease();
    return layer;
  }
  // The return value decides whether this layer claims the touch. With claim set to false the
  // touch passes on to what lies behind, and no moved or ended call is expected here.
  bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
    log.push_back("began");
    points.push_back(touch->getLocation());
    return claim;
  }
  void ccTouchMoved(CCTouch* touch, CCEvent*) override {
    log.push_back("moved");
    points.push_back(touch->getLocation());
  }
  void ccTouchEnded(CCTouch* touch, CCEvent*) override {
    log.push_back("ended");
    points.push_back(touch->getLocation());
  }
  // The set handlers log only how many touches came and add nothing to points, so log and points
  // match index by index only in one-by-one mode.
  void ccTouchesBegan(CCSet* touches, CCEvent*) override { log.push_back("touchesBegan:" + std::to_string(touches->count())); }
  void ccTouchesEnded(CCSet* touches, CCEvent*) override { log.push_back("touchesEnded:" + std::to_string(touches->count())); }

  std::vector<std::string> log;
  std::vector<CCPoint> points;
  bool claim { true };
};

class LayerTouchTest : public testsupport::SceneTest {};

TEST_F(LayerTouchTest, ATapReachesAOneByOneLayerThroughTheView) {
  TouchLayer* layer = TouchLayer::create();
  layer->setTouchMode(kCCTouchesOneByOne);
  layer->setTouchEnabled(true);
  // Registered only once it runs.
  layer->setTouchPriority(-10);
  EXPECT_EQ(CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(layer), nullptr);
  // Entering the running scene is what registers the layer with the dispatcher, using the mode and
  // priority chosen beforehand.
  scene()->addChild(layer);
  ASSERT_NE(CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(layer), nullptr);

  TouchSimulator finger;
  finger.tap(ccp(100, 200));
  EXPECT_EQ(layer->log, std::vector<std::string>({ "began", "ended" }));
  ASSERT_EQ(layer->points.size(), 2u);
  EXPECT_EQ(layer->points[0], ccp(100, 200));

  // Swallowed: a standard layer behind sees nothing; once unclaimed, it sees the touches.
  TouchLayer* behind = TouchLayer::create();
  behind->setTouchEnabled(true);
  scene()->addChild(behind);
  finger.tap(ccp(10, 10));
  EXPECT_TRUE(behind->log.empty());
  layer->claim = false;
  finger.tap(ccp(10, 10));
  // The first tap was swallowed by layer and left no trace here. Only the second, unclaimed one
  // arrives, and as sets, because behind keeps the default touch mode.
  EXPECT_EQ(behind->log, std::vector<std::string>({ "touchesBegan:1", "touchesEnded:1" }));

  // Off the tree, off the dispatcher.
  layer->removeFromParent();
  EXPECT_EQ(CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(layer), nullptr);
}

TEST_F(LayerTouchTest, GesturesStepFramesAndFollowTheirPaths) {
  TouchLayer* layer = TouchLayer::create();
  layer->setTouchMode(kCCTouchesOneByOne);
  layer->setTouchEnabled(true);
  scene()->addChild(layer);
  TouchSimulator finger;
  CCDirector* director = CCDirector::sharedDirector();

  unsigned int before = director->getTotalFrames();
  finger.drag(ccp(10, 10), ccp(110, 60));
  EXPECT_EQ(layer->log.size(), 12u);  // began, 10 moves, ended
  // Index 0 is the began point, so index 5 is the fifth of ten moves, half way along: (10 + 50, 10
  // + 25) = (60, 35).
  EXPECT_EQ(layer->points[5], ccp(60, 35));
  EXPECT_EQ(layer->points.back(), ccp(110, 60));
  // Every touch event of the drag is followed by one frame, so 12 events make 12 frames.
  EXPECT_EQ(director->getTotalFrames() - before, 12u);

  for (float seconds : { TouchSimulator::kLongPressShort, TouchSimulator::kLongPressMedium,
                         TouchSimulator::kLongPressLong }) {
    SCOPED_TRACE(seconds);
    before = director->getTotalFrames();
    // Adding 0.5 before the cast rounds to the nearest whole frame instead of cutting off. A hold
    // of 0.5 seconds would give 30 frames, and 31 with the one after the up.
    finger.longPress(ccp(50, 50), seconds);
    // Held for the whole time between down and up, then one frame after the up.
    EXPECT_EQ(director->getTotalFrames() - before, static_cast<unsigned int>(seconds * 60 + 0.5f) + 1);
  }

  layer->log.clear();
  layer->points.clear();
  before = director->getTotalFrames();
  finger.swipeLeft(ccp(200, 100));
  EXPECT_LT((director->getTotalFrames() - before) / 60.0f, 0.5f);
  // The swipe covers three tenths of the design width of 320, which is 96 points. Start minus end
  // is positive because the finger moves left.
  EXPECT_FLOAT_EQ(layer->points.front().x - layer->points.back().x, 320 * 0.3f);

  layer->log.clear();
  finger.doubleTap(ccp(30, 30));
  EXPECT_EQ(layer->log, std::vector<std::string>({ "began", "ended", "began", "ended" }));

  // With the dispatcher switched off, nothing arrives.
  layer->log.clear();
  director->getTouchDispatcher()->setDispatchEvents(false);
  finger.tap(layer);
  EXPECT_TRUE(layer->log.empty());
}

class KeyLayer : public CCLayer {
 public:
  void keyBackClicked() override { ++backs; }
  int backs { 0 };
};

// Stands in for an application that may or may not post the foreground notification itself;
// postsItself switches between the two cases.
class ForegroundApp : public CCApplication {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationWillEnterForeground() override {
    if (postsItself) CCNotificationCenter::sharedNotificationCenter()->postNotification(
        "CCApplicationWillEnterForegroundNotification");
  }
  bool postsItself { false };
};

class Listener : public CCObject {
 public:
  void heard(CCObject*) { ++count; }
  int count { 0 };
};

TEST_F(LayerTouchTest, NativeEntriesReachTheDelegateKeypadAndTextInput) {
  auto* layer = new KeyLayer();
  layer->init();
  layer->autorelease();
  layer->setKeypadEnabled(true);
  scene()->addChild(layer);
  EXPECT_TRUE(nativeKeyDown(engine::kAndroidKeyCodeBack));
  EXPECT_FALSE(nativeKeyDown(24));
  EXPECT_EQ(layer->backs, 1);
  layer->removeFromParent();
  // With the layer off the tree nobody handles the key, so the entry reports it as not consumed.
  EXPECT_FALSE(nativeKeyDown(engine::kAndroidKeyCodeBack));

  auto* listener = new Listener();
  CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
  center->addObserver(listener, callfuncO_selector(&Listener::heard), "CCApplicationWillEnterForegroundNotification",
                      nullptr);
  {
    // The application registers itself as the shared one while it exists, and the inner scope ends
    // its life early enough for the null check after it.
    ForegroundApp app;
    EXPECT_EQ(CCApplication::sharedApplication(), &app);
    nativeOnResume();
    // The app posted nothing this time, yet the listener heard one notification, so the resume
    // entry supplies it when the app does not.
    EXPECT_EQ(listener->count, 1);
    app.postsItself = true;
    nativeOnResume();
    EXPECT_EQ(listener->count, 2);  // posted once, by the app
  }
  EXPECT_EQ(CCApplication::sharedApplication(), nullptr);
  // The observer is taken off before the listener is released, so that the centre is not left with
  // a pointer to a destroyed object.
  center->removeAllObservers(listener);
  listener->release();

  std::string typed;
  engine::TextInputHooks::setInsertTextHandler([&](const std::string& text) { typed += text; });
  // pop_back needs a non-empty string, so a delete may only come after an insert. Here "ab"
  // becomes "a", and the later "c" makes it "ac".
  engine::TextInputHooks::setDeleteBackwardHandler([&]() { typed.pop_back(); });
  nativeInsertText("ab");
  nativeDeleteBackward();
  nativeInsertText("c");
  EXPECT_EQ(typed, "ac");
}

}  // namespace
