// @file The single buttons: the sprite button, the common button with its timelines and the
// tap button with its images.
#include <climits>
#include <string>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonCommonDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsButtonTap.h"
#include "Classes/ccb/parts/button/CCBPartsButtonTapDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsSpriteButton.h"
#include "Classes/ccb/parts/button/CCBPartsSpriteButtonDelegate.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/buttons/ButtonsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace buttonstest {
namespace {

using testsupport::TouchSimulator;

// The fixture is the delegate of all three kinds of button and records what each one reports. The
// pointers it stores are for comparison and hold no references.
class SingleButtonsTest : public ButtonsTest,
                          public CCBPartsSpriteButtonDelegate,
                          public CCBPartsButtonCommonDelegate,
                          public CCBPartsButtonTapDelegate {
 protected:
  void pressedSpriteButton(CCBPartsSpriteButton* button) override { m_spritePresses.push_back(button); }
  // The event is stored with the sender because one tap on the common button arrives as two calls
  // that differ in nothing else.
  void pressedCommonButton(CCObject* sender, unsigned int event) override {
    m_commonPresses.emplace_back(sender, event);
  }
  void pressedButtonTap() override { ++m_taps; }

  // A sprite button of a 60 × 40 picture at (100, 100), in the scene.
  CCBPartsSpriteButton* showSpriteButton() {
    // The picture has to exist before the button is created from it. Centred on (100, 100), it
    // covers x from 70 to 130 and y from 80 to 120, so the tests can use (200, 300) as a point
    // well outside.
    writeImage("sprite_button.png", 60, 40);
    CCBPartsSpriteButton* button = CCBPartsSpriteButton::create("sprite_button.png");
    if (!button) return nullptr;
    button->setPosition(CCPoint(100, 100));
    // Unlike the common button's test, this helper attaches the delegate at once, so an empty
    // record means that the button itself refused the touch.
    button->setDelegate(this);
    // The button is registered for touches while it is in the running scene, so tests look for its
    // handler after this call.
    scene()->addChild(button);
    return button;
  }

  TouchSimulator m_finger;
  std::vector<CCBPartsSpriteButton*> m_spritePresses;
  std::vector<std::pair<CCObject*, unsigned int>> m_commonPresses;
  int m_taps { 0 };
};

TEST_F(SingleButtonsTest, ASpriteButtonGrowsWhilePressedAndReportsAReleaseOnIt) {
  CCBPartsSpriteButton* button = showSpriteButton();
  ASSERT_NE(nullptr, button);
  CCTouchHandler* handler = CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(button);
  ASSERT_NE(nullptr, handler);
  EXPECT_EQ(0, handler->getPriority());
  // A swallowing handler keeps a touch it has claimed from the handlers that come after it.
  EXPECT_TRUE(handler->isSwallowsTouches());

  m_finger.down(CCPoint(100, 100));
  EXPECT_FLOAT_EQ(1.1f, button->getScale());
  m_finger.up(CCPoint(100, 100));
  EXPECT_FLOAT_EQ(1.0f, button->getScale());
  EXPECT_EQ(std::vector<CCBPartsSpriteButton*> { button }, m_spritePresses);

  // Released off the sprite, or begun beside it: no report.
  m_finger.down(CCPoint(100, 100));
  // A touch that began on the sprite and ends off it is not a press, but the sprite still has to
  // shrink back to 1.0.
  m_finger.up(CCPoint(200, 300));
  m_finger.tap(CCPoint(200, 300));
  EXPECT_EQ(1u, m_spritePresses.size());
  EXPECT_FLOAT_EQ(1.0f, button->getScale());

  // The factor multiplies the button's own scale: 2.0 * 1.5 = 3.0 while pressed. Afterwards the
  // scale has to return to 2.0, so a button that reset itself to 1.0 would fail here.
  button->changeHightlightScale(1.5f);
  button->setScale(2.0f);
  m_finger.down(CCPoint(100, 100));
  EXPECT_FLOAT_EQ(3.0f, button->getScale());
  // A cancelled touch restores the scale as a release does but reports nothing, so the count stays
  // at the one press from the start.
  m_finger.cancel(CCPoint(100, 100));
  EXPECT_FLOAT_EQ(2.0f, button->getScale());
  EXPECT_EQ(1u, m_spritePresses.size());
}

TEST_F(SingleButtonsTest, ASpriteButtonTakesNoTouchWhenDisabledHiddenOrOffTheScreen) {
  CCBPartsSpriteButton* button = showSpriteButton();
  ASSERT_NE(nullptr, button);
  button->disableTouch();
  m_finger.tap(CCPoint(100, 100));
  // Touches are enabled again before the button is hidden, so the second tap is refused for being
  // hidden alone. The single check afterwards covers both taps.
  button->enableTouch();
  button->setVisible(false);
  m_finger.tap(CCPoint(100, 100));
  EXPECT_TRUE(m_spritePresses.empty());

  button->setVisible(true);
  // The scene holds the button, and removing it could free it. This reference bridges the gap
  // until the scene has it again, and is then given back.
  button->retain();
  button->removeFromParent();
  // Leaving the scene takes the handler out of the dispatcher, which would otherwise go on sending
  // touches to a button that is off the screen.
  EXPECT_EQ(nullptr, CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(button));
  scene()->addChild(button);
  button->release();
  m_finger.tap(CCPoint(100, 100));
  EXPECT_EQ(1u, m_spritePresses.size()) << "back on the screen it answers again";
}

TEST_F(SingleButtonsTest, ASpriteButtonCanShowAFrameOfTheFrameCache) {
  CCTexture2D* texture = CCTexture2D::placeholder();
  CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
      CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 30, 20)), "button_frame.png");
  CCBPartsSpriteButton* button = createWithSpriteFrameName("button_frame.png");
  // The frame cache is shared between tests, so the frame is taken out before the first assertion
  // can end the test early. The button has to go on working without the cache entry.
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName("button_frame.png");
  ASSERT_NE(nullptr, button);
  EXPECT_FLOAT_EQ(30, button->getContentSize().width);
  button->setDelegate(this);
  button->setPosition(CCPoint(50, 50));
  scene()->addChild(button);
  m_finger.tap(CCPoint(50, 50));
  EXPECT_EQ(1u, m_spritePresses.size());
}

// A common button layout: its button is a sound-tap button calling "pressedButton:" on touch
// down and up inside, and the two timelines.
LayoutBuilder commonButtonLayout() {
  // The selector is left empty here because controlButton would bind touch-up inside alone. The
  // block for both events is added by hand instead.
  LayoutNode button = controlButton("ccbButton", 5, 160, 200, "", "CCBPartsButtonSoundTap");
  button.propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot,
                            CCControlEventTouchDown | CCControlEventTouchUpInside);
  LayoutBuilder layout;
  // The timelines are numbered in the order they are added: "active" is 0 and "active_anim" is 1,
  // which are the indexes runAnimation is given later.
  layout.sequence("active", 0.5f).sequence("active_anim", 1.0f).root(LayoutNode("CCBPartsButtonCommon").child(button));
  return layout;
}

TEST_F(SingleButtonsTest, TheCommonButtonForwardsItsEventsAndRunsATimelinePerState) {
  auto* part = show<CCBPartsButtonCommon>(commonButtonLayout(), "CCBPartsButtonCommon",
                                          CCBPartsButtonCommonBuilderLoader::loader());
  ASSERT_NE(nullptr, part);
  ASSERT_NE(nullptr, part->getButton());
  CCBAnimationManager* manager = part->getAnimationManager();
  ASSERT_NE(nullptr, manager);
  EXPECT_EQ(manager, part->getUserObject()) << "the manager of its own layout";
  // The cast gives the address of the part's delegate base, which is the type the manager holds.
  EXPECT_EQ(static_cast<CCBAnimationManagerDelegate*>(part), manager->getDelegate());

  m_finger.tap(CCPoint(160, 200));
  EXPECT_TRUE(m_commonPresses.empty()) << "no delegate yet";
  part->setDelegate(this);
  m_finger.tap(CCPoint(160, 200));
  // One tap gives two reports, touch down first and then touch-up inside, as the layout binds both
  // events to one selector. The size is asserted because the next lines index into the list.
  ASSERT_EQ(2u, m_commonPresses.size());
  EXPECT_EQ(part->getButton(), m_commonPresses[0].first);
  EXPECT_EQ(static_cast<unsigned>(CCControlEventTouchDown), m_commonPresses[0].second);
  EXPECT_EQ(static_cast<unsigned>(CCControlEventTouchUpInside), m_commonPresses[1].second);

  struct Case {
    bool enabled;
    const char* timeline;
  };
  // Disabling runs "active" and enabling runs "active_anim". The disabled case comes first, so the
  // second case has to change the running timeline.
  for (const Case& c : { Case { false, "active" }, Case { true, "active_anim" } }) {
    part->setEnabled(c.enabled);
    EXPECT_EQ(c.enabled, part->getButton()->isEnabled());
    ASSERT_NE(nullptr, manager->getRunningSequenceName());
    EXPECT_STREQ(c.timeline, manager->getRunningSequenceName());
  }
  // The loop above ended on "active_anim", so asking for index 0 first again forces a visible
  // change.
  for (const Case& c : { Case { false, "active" }, Case { true, "active_anim" } }) {
    part->runAnimation(c.enabled ? 1 : 0);
    EXPECT_STREQ(c.timeline, manager->getRunningSequenceName());
  }
  // An index without a timeline must leave the running one as it was, here "active_anim" from the
  // last pass of the loop.
  part->runAnimation(2);
  EXPECT_STREQ("active_anim", manager->getRunningSequenceName()) << "no timeline of index 2";
}

TEST_F(SingleButtonsTest, TheTapButtonAnswersWhileItsTapFlagIsSet) {
  // The tags choose what each node is for: 100 and 200 are looked up as the two images, button 2
  // is a direct child with no member name, and button 3 sits one level deeper, under node 9.
  LayoutBuilder layout;
  layout.root(LayoutNode("CCBPartsButtonTap")
                  .child(controlButton("ccbTapButton", 1, 160, 200, "pressedTap:"))
                  .child(controlButton("", 2, 40, 40))
                  .child(LayoutNode("CCSprite").tag(100))
                  .child(LayoutNode("CCSprite").tag(200))
                  .child(LayoutNode("CCNode").tag(9).child(controlButton("", 3, 300, 300))));
  auto* part = show<CCBPartsButtonTap>(layout, "CCBPartsButtonTap", CCBPartsButtonTapBuilderLoader::loader());
  ASSERT_NE(nullptr, part);
  part->setDelegate(this);
  EXPECT_TRUE(part->getTapFlag());
  m_finger.tap(CCPoint(160, 200));
  EXPECT_EQ(1, m_taps);
  // With the flag cleared the button still receives the tap, but the delegate is not told, so the
  // count stays at 1.
  part->setTapFlag(false);
  m_finger.tap(CCPoint(160, 200));
  EXPECT_EQ(1, m_taps);

  EXPECT_EQ(part->getChildByTag(100), part->getButtonImage());
  EXPECT_EQ(part->getChildByTag(200), part->getButtonImageRing());
  EXPECT_NE(part->getButtonImage(), part->getButtonImageRing());

  part->setTouchPriority(-42);
  EXPECT_EQ(-42, touchPriorityOf(part->getTapButton()));
  // Button 2 is bound to no member, so it can get the new priority only if the part goes through
  // its children.
  EXPECT_EQ(-42, touchPriorityOf(dynamic_cast<CCControlButton*>(part->getChildByTag(2))));
  auto* nested = dynamic_cast<CCControlButton*>(part->getChildByTag(9)->getChildByTag(3));
  ASSERT_NE(nullptr, nested);
  EXPECT_EQ(CCControl::kDefaultTouchPriority, touchPriorityOf(nested)) << "only the part's own children";
}

}  // namespace
}  // namespace buttonstest
