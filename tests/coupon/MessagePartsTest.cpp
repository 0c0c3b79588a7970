// @file The one-to-one message part and screen, and the greeting list, on their development layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/greeting/CCBPartsGreeting.h"
#include "Classes/ccb/parts/greeting/CCBPartsGreetingDelegate.h"
#include "Classes/ccb/parts/greeting/CCBSceneMessage.h"
#include "Classes/ccb/parts/greeting/CCBSceneMessageDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/coupon/CouponTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace {

// Loads the message part and the greeting list from their layouts and drives them with simulated
// touches and stepped frames. Small listeners record what the parts report, so a test can tell one
// notification from two. The modal test follows a tap through to a button beneath, first without
// the part, then under it, then after it has slid out. The scene test goes through the scene
// manager instead, and so has to let the transition time pass before it looks up the running
// scene.
constexpr int kGreetingTop = 21000;

struct HideListener : CCBSceneMessageDelegate {
  int hidden { 0 };
  void didHideSceneMessage() override { ++hidden; }
};

struct TitleListener : CCBPartsGreetingDelegate {
  // Keeps every value in order, so a second notification shows up as an extra element even if it
  // repeats the first.
  std::vector<bool> titles;
  void changeHeaderTitle(bool isMessage) override { titles.push_back(isMessage); }
};

// Counts the presses of a button of the screen beneath the part.
class PressCounter : public CCNode {
 public:
  // The object comes back autoreleased, so it must be given a parent before frames are advanced,
  // or nothing keeps it alive.
  static PressCounter* create() {
    return engine::createAutoreleased<PressCounter>([](PressCounter* made) { return made->init(); });
  }
  void pressed(CCObject*, CCControlEvent) { ++presses; }
  int presses { 0 };
};

class MessagePartsTest : public coupontest::LayoutScreenTest {
 protected:
  // Null if the layout yields another type. The part is not yet in a scene, which leaves the
  // caller free to set mode and delegate first.
  static CCBSceneMessage* loadMessage() {
    return dynamic_cast<CCBSceneMessage*>(
        Util::loadCustomParts(CCBSceneMessage::kLayoutName, CCBSceneMessageBuilderLoader::loader()));
  }
};

TEST_F(MessagePartsTest, TheModalPartKeepsTouchesFromTheSceneBeneathUntilItHasSlidOut) {
  // A button of the screen beneath, in the middle of the screen.
  PressCounter* counter = PressCounter::create();
  scene()->addChild(counter);
  CCControlButton* beneath = CCControlButton::create();
  beneath->setPreferredSize(CCSize(100, 100));
  beneath->setPosition(ccp(160, 240));
  beneath->addTargetWithActionForControlEvents(counter, cccontrol_selector(&PressCounter::pressed),
                                               CCControlEventTouchUpInside);
  // The button hangs under its own target, so the two stay in the scene together.
  counter->addChild(beneath);
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator().tap(ccp(160, 240));
  // Proves the button can be hit at this point. Without it, an unchanged count under the modal
  // part would prove nothing.
  ASSERT_EQ(1, counter->presses);

  // Taken before the part exists, because it is the level that must be back once the part has
  // gone.
  const int priorityBefore = Util::getPopupToucnPriority();
  HideListener listener;
  CCBSceneMessage* message = loadMessage();
  ASSERT_NE(nullptr, message);
  message->setModalMode(true);
  message->setDelegate(&listener);
  scene()->addChild(message);
  testsupport::advanceFrames(1);
  // A smaller number is served earlier in cocos2d touch handling, so one level up means a lower
  // value.
  EXPECT_LT(Util::getPopupToucnPriority(), priorityBefore) << "one popup level up";
  testsupport::TouchSimulator().tap(ccp(160, 240));
  EXPECT_EQ(1, counter->presses) << "the modal part took the tap";

  testsupport::TouchSimulator().tap(message->getCloseButton());
  // Half the slide: the part is still attached and the listener has heard nothing. The next step
  // brings the total to one and a half times the slide, past its end.
  testsupport::advanceSeconds(CCBSceneMessage::kHideSeconds / 2);
  EXPECT_EQ(0, listener.hidden);
  EXPECT_NE(nullptr, message->getParent());
  testsupport::advanceSeconds(CCBSceneMessage::kHideSeconds);
  EXPECT_EQ(1, listener.hidden);
  // The part is not touched from here on, as it may no longer exist after hiding. Only the
  // listener and the shared priority are read.
  testsupport::advanceFrames(2);
  EXPECT_EQ(1, listener.hidden) << "told once";
  EXPECT_EQ(priorityBefore, Util::getPopupToucnPriority());
  testsupport::TouchSimulator().tap(ccp(160, 240));
  EXPECT_EQ(2, counter->presses);
}

TEST_F(MessagePartsTest, ThePartnerIsTheMessageTargetAndTheRoomFormHidesHeaderAndBack) {
  // Set before the part is loaded, since the part takes its partner from this shared value.
  Data::GameDataManager::sharedManager()->setMessageTargetUserId(42);
  CCBSceneMessage* message = loadMessage();
  ASSERT_NE(nullptr, message);
  scene()->addChild(message);
  EXPECT_EQ(42, message->getPartnerUserId());
  ASSERT_NE(nullptr, message->getHeaderNode());
  ASSERT_NE(nullptr, message->getBackButton());
  // Checked while still visible, so that the hidden state below can only come from the call in
  // between.
  EXPECT_TRUE(message->getHeaderNode()->isVisible());
  message->setDispMinivoth();
  EXPECT_FALSE(message->getHeaderNode()->isVisible());
  EXPECT_FALSE(message->getBackButton()->isVisible());
}

TEST_F(MessagePartsTest, AsScene21001ItOpensWithAnEmptyListAndBackReturnsToThePreviousScene) {
  // The greeting scene runs first, so that the back button has a previous scene to return to.
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(kGreetingTop));
  testsupport::advanceFrames(1);
  setScene(kGreetingTop);
  SceneManager::getInstance()->changeScene(21001, true);
  // Time for the scene change to finish. Asking earlier could still find the old scene running.
  testsupport::advanceSeconds(0.6f);
  auto* running = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
  ASSERT_NE(nullptr, running);
  ASSERT_EQ(21001, running->getSceneId());
  auto* message = dynamic_cast<CCBSceneMessage*>(running->getLayoutRoot());
  ASSERT_NE(nullptr, message);
  ASSERT_NE(nullptr, message->getMessageListNode());
  EXPECT_EQ(0u, message->getMessageListNode()->getChildrenCount());
  testsupport::TouchSimulator().tap(message->getBackButton());
  testsupport::advanceSeconds(0.6f);
  // Fetched afresh, because the earlier pointer belongs to the scene that has just been left.
  running = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
  ASSERT_NE(nullptr, running);
  EXPECT_EQ(kGreetingTop, running->getSceneId());
}

TEST_F(MessagePartsTest, TheGreetingModeTellsTheHeaderTitleOnce) {
  struct Case {
    int mode;
    std::vector<bool> told;
  };
  // Each round sets one mode and then the other. With the like mode first, the listener hears
  // false once and the mode stays like; the second call changes nothing. The other round gives a
  // single true in the same way.
  for (const Case& c : { Case { CCBPartsGreeting::kModeLike, { false } }, Case { CCBPartsGreeting::kModeMessage, { true } } }) {
    SCOPED_TRACE(c.mode);
    auto* greeting = dynamic_cast<CCBPartsGreeting*>(
        Util::loadCustomParts(CCBPartsGreeting::kLayoutName, CCBPartsGreetingBuilderLoader::loader()));
    ASSERT_NE(nullptr, greeting);
    scene()->addChild(greeting);
    TitleListener listener;
    greeting->setDelegate(&listener);
    greeting->setMode(c.mode);
    greeting->setMode(c.mode == CCBPartsGreeting::kModeLike ? CCBPartsGreeting::kModeMessage : CCBPartsGreeting::kModeLike);
    EXPECT_EQ(c.told, listener.titles);
    EXPECT_EQ(c.mode, greeting->getMode());
    ASSERT_NE(nullptr, greeting->getListNode());
    EXPECT_EQ(0u, greeting->getListNode()->getChildrenCount());
    // The listener lives only for this round of the loop, so the part must let go of it before the
    // round ends.
    greeting->setDelegate(nullptr);
    greeting->removeFromParent();
  }
}

}  // namespace
