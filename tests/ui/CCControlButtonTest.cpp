// @file Control buttons: touch events, states per title and background, zoom, sizes, priority.
#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/input/RecordingTouchDelegate.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::advanceFrames;
using testsupport::TouchSimulator;

// Records the events of every button it is registered with.
class EventRecorder : public CCObject {
 public:
  // Both lists grow together, so equal positions describe the same event, but only as long as a
  // test does not empty just one of them.
  void onEvent(CCObject* sender, CCControlEvent event) {
    senders.push_back(sender);
    events.push_back(event);
  }
  std::vector<CCObject*> senders;
  std::vector<CCControlEvent> events;
};

class CCControlButtonTest : public testsupport::QuietSceneTest {
 protected:
  // A 100 × 40 button centred at (160, 200), listening for every event.
  CCControlButton* addButton() {
    CCControlButton* button = CCControlButton::create("OK", "Helvetica", 12);
    button->setPreferredSize(CCSize(100, 40));
    button->setPosition(CCPoint(160, 200));
    // 0x1ff sets the nine lowest bits, 1 to 256, so the events 1, 32 and 128 compared below all
    // pass.
    button->addTargetWithActionForControlEvents(&m_recorder, cccontrol_selector(&EventRecorder::onEvent), 0x1ff);
    scene()->addChild(button);
    return button;
  }
  // A member of the fixture, because buttons are handed its address and may call it at any time
  // during the test.
  EventRecorder m_recorder;
};

// The button covers x 110 to 210 and y 180 to 220, and the points below are chosen against that
// area. Some events are compared as plain numbers, so a renumbered constant would fail here.
TEST_F(CCControlButtonTest, TouchesGiveTheEventsTheGameComparesWith) {
  CCControlButton* button = addButton();
  TouchSimulator finger;
  finger.tap(CCPoint(160, 200));
  EXPECT_EQ(m_recorder.events, (std::vector<CCControlEvent> { 1, 32 })) << "touch down, then up inside";
  EXPECT_EQ(m_recorder.senders[0], button);

  m_recorder.events.clear();
  // The path gives one event a step: (165, 205) is still inside, (300, 400) leaves, (310, 400)
  // stays outside and (160, 200) comes back. The finger then lifts at (300, 400), and that point,
  // not the last move, makes it an up outside.
  finger.down(CCPoint(160, 200));
  finger.move(CCPoint(165, 205));
  finger.move(CCPoint(300, 400));
  finger.move(CCPoint(310, 400));
  finger.move(CCPoint(160, 200));
  finger.up(CCPoint(300, 400));
  EXPECT_EQ(m_recorder.events, (std::vector<CCControlEvent> {
                                   CCControlEventTouchDown, CCControlEventTouchDragInside, CCControlEventTouchDragExit,
                                   CCControlEventTouchDragOutside, CCControlEventTouchDragEnter,
                                   CCControlEventTouchUpOutside }));

  m_recorder.events.clear();
  finger.down(CCPoint(160, 200));
  finger.cancel(CCPoint(160, 200));
  EXPECT_EQ(m_recorder.events, (std::vector<CCControlEvent> { 1, 128 }));
  // A cancelled touch must also undo the pressed look, since no up event follows that could do it.
  EXPECT_FALSE(button->isHighlighted());
}

TEST_F(CCControlButtonTest, OnlyEnabledVisibleButtonsTakeTouchesInsideThem) {
  CCControlButton* button = addButton();
  TouchSimulator finger;
  // Well off the button, whose area starts at x 110 and y 180.
  finger.tap(CCPoint(20, 20));
  button->setEnabled(false);
  finger.tap(CCPoint(160, 200));
  button->setEnabled(true);
  CCNode* parent = CCNode::create();
  scene()->addChild(parent);
  // Removing the button drops the scene's reference, so this one keeps it alive until the new
  // parent holds it; the release below balances it.
  button->retain();
  button->removeFromParent();
  parent->addChild(button);
  button->release();
  // Only the parent is hidden. The button's own flag stays visible, so it has to look up the tree
  // to refuse the touch.
  parent->setVisible(false);
  finger.tap(CCPoint(160, 200));
  // One check for the three refused taps: beside the button, while disabled, and under a hidden
  // parent.
  EXPECT_TRUE(m_recorder.events.empty());
  parent->setVisible(true);
  finger.tap(CCPoint(160, 200));
  EXPECT_EQ(m_recorder.events.size(), 2u);
}

TEST_F(CCControlButtonTest, ButtonsSwallowTheirTouchesAtTheirPriority) {
  CCControlButton* button = addButton();
  // A delegate behind the button, which must not see the touches the button swallows.
  std::vector<std::string> log;
  testing_input::RecordingTouchDelegate below(&log, "below");
  CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
  // Lower numbers are asked first, so at 10 this delegate comes after the button's default
  // priority. It swallows too, which is what keeps the touch from the button once that has moved
  // to 20.
  dispatcher->addTargetedDelegate(&below, 10, true);
  TouchSimulator finger;
  finger.tap(CCPoint(160, 200));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(m_recorder.events.size(), 2u);
  // Behind the other delegate, the button gets nothing.
  button->setTouchPriority(20);
  advanceFrames(1);
  finger.tap(CCPoint(160, 200));
  EXPECT_EQ(log.size(), 2u) << "began and ended";
  // Still the two events of the first tap.
  EXPECT_EQ(m_recorder.events.size(), 2u);
  // The delegate is a local variable, so it must leave the dispatcher before the test returns.
  dispatcher->removeDelegate(&below);
}

TEST_F(CCControlButtonTest, EachStateShowsItsOwnTitleOrTheNormalOne) {
  CCControlButton* button = addButton();
  button->setTitleForState(CCString::create("Down"), CCControlStateHighlighted);
  button->setTitleColorForState(ccc3(1, 2, 3), CCControlStateDisabled);
  button->setTitleForState("Off", CCControlStateDisabled);
  // Asks for the title label anew on each call, because the label shown can change with the state.
  auto title = [&] { return std::string(static_cast<CCLabelTTF*>(button->getTitleLabel())->getString()); };
  EXPECT_EQ(title(), "OK");
  button->setHighlighted(true);
  EXPECT_EQ(button->getState(), static_cast<CCControlState>(CCControlStateHighlighted));
  EXPECT_EQ(title(), "Down");
  button->setHighlighted(false);
  button->setEnabled(false);
  EXPECT_EQ(button->getState(), static_cast<CCControlState>(CCControlStateDisabled));
  EXPECT_EQ(title(), "Off");
  EXPECT_TRUE(button->getTitleLabel()->getColor() == ccc3(1, 2, 3));
  button->setEnabled(true);
  button->setSelected(true);
  EXPECT_EQ(title(), "OK") << "selected has no title of its own";
  // The fallback holds for the lookup as well as for the display: asking for the selected title
  // gives the normal one.
  EXPECT_STREQ(button->getTitleForState(CCControlStateSelected)->getCString(), "OK");
}

TEST_F(CCControlButtonTest, BackgroundsTakeThePreferredSizeOrWrapTheTitle) {
  CCControlButton* button = addButton();
  EXPECT_EQ(button->getContentSize(), CCSize(100, 40));
  EXPECT_EQ(button->getBackgroundSprite()->getContentSize(), CCSize(100, 40));
  // Made without any size, so the 100 × 40 found below can only come from the button.
  CCScale9Sprite* pressed = CCScale9Sprite::create();
  button->setBackgroundSpriteForState(pressed, CCControlStateHighlighted);
  EXPECT_EQ(pressed->getPreferredSize(), CCSize(100, 40)) << "a background added later takes the preferred size";
  button->setHighlighted(true);
  EXPECT_EQ(button->getBackgroundSprite(), pressed);
  EXPECT_TRUE(pressed->isVisible());

  // No preferred size is set here, so the title decides: a label of 100 × 14 would give a button
  // of 116 × 18.
  CCControlButton* wrapped = CCControlButton::create("A much longer title", "Helvetica", 12);
  CCSize label = wrapped->getTitleLabel()->getContentSize();
  EXPECT_EQ(wrapped->getContentSize(), CCSize(label.width + 16, label.height + 4)) << "the title and its margins";
}

TEST_F(CCControlButtonTest, ZoomOnTouchDownScalesToItsFactorWhilePushed) {
  // A way to set the zoom and the scale expected while the finger is down. A factor of 1 and
  // switching the zoom off must look the same.
  struct Case {
    const char* name;
    std::function<void(CCControlButton*)> set;
    float pushed;
  };
  const std::vector<Case> cases = {
    { "default", [](CCControlButton*) {}, CCControlButton::kDefaultZoomScale },
    { "factor", [](CCControlButton* b) { b->setZoomOnTouchDown(1.0375f); }, 1.0375f },
    { "factor 1.0 is none", [](CCControlButton* b) { b->setZoomOnTouchDown(1.0); }, 1.0f },
    { "off", [](CCControlButton* b) { b->setZoomOnTouchDown(false); }, 1.0f },
  };
  for (const auto& c : cases) {
    CCControlButton* button = addButton();
    c.set(button);
    TouchSimulator finger;
    finger.down(CCPoint(160, 200));
    // Five frames let the zoom run to its end, so the final scale is compared and not one on the
    // way.
    advanceFrames(5);
    EXPECT_FLOAT_EQ(button->getScale(), c.pushed) << c.name;
    EXPECT_TRUE(button->isPushed());
    finger.up(CCPoint(160, 200));
    advanceFrames(5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f) << c.name;
    // Each case adds its button at the same place, so the old one has to go before the next finger
    // comes down.
    button->removeFromParentAndCleanup(true);
  }
}

// A button whose game code overrides a touch handler and calls the base.
class CountingButton : public CCControlButton {
 public:
  static CountingButton* create() {
    // The constructor does not set the button up, so the init call has to follow. After
    // autorelease the caller owns no reference, and the button lives on through the parent it is
    // added to.
    auto* button = new CountingButton();
    button->initWithTitleAndFontNameAndFontSize("X", "Helvetica", 12);
    button->autorelease();
    return button;
  }
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override {
    ++began;
    // The base's answer is passed on, as it tells the dispatcher whether the button claims the
    // touch; without a claim the up event would not reach it.
    return CCControlButton::ccTouchBegan(touch, event);
  }
  int began { 0 };
};

TEST_F(CCControlButtonTest, OverriddenTouchHandlersStillDriveTheButton) {
  CountingButton* button = CountingButton::create();
  button->setPreferredSize(CCSize(50, 50));
  button->setPosition(CCPoint(100, 100));
  // Registered for up inside only, so the tap leaves one event in the recorder and not the two
  // seen with the full mask.
  button->addTargetWithActionForControlEvents(&m_recorder, cccontrol_selector(&EventRecorder::onEvent),
                                              CCControlEventTouchUpInside);
  scene()->addChild(button);
  TouchSimulator().tap(CCPoint(100, 100));
  EXPECT_EQ(button->began, 1);
  EXPECT_EQ(m_recorder.events, (std::vector<CCControlEvent> { CCControlEventTouchUpInside }));
  button->removeTargetWithActionForControlEvents(&m_recorder, cccontrol_selector(&EventRecorder::onEvent),
                                                 CCControlEventTouchUpInside);
  // Sent directly, without a touch. The count stays at 1, which shows that the removal with the
  // same target, selector and event took effect.
  button->sendActionsForControlEvents(CCControlEventTouchUpInside);
  EXPECT_EQ(m_recorder.events.size(), 1u);
}

}  // namespace
