// @file The produce play's item panel and its panel buttons over fixture layouts: the button
// types, the count, the badge, the item images, the touches and what a press reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemPanel.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceItemPanelDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProducePanelBtn.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Btn = CCBPartsProducePanelBtn;

// The code builds an item panel with a left and a right panel button and a help button, and checks
// how it looks and what it reports. This helper makes each control button: a 40 by 40 area that
// sends its selector to the root of its own layout, tagged with a number. Simulated taps travel
// from a button through its part to the panel, which calls the fixture as its delegate with an
// index. The panel button's layout is embedded twice in the panel's, so both files must exist
// before the panel is loaded.
LayoutNode button(const std::string& member, const std::string& selector, int tag, float x, float y) {
  LayoutNode node("CCControlButton");
  node.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .tag(tag)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

class ProducePanelTest : public popupstest::PopupsTest, public CCBPartsProduceItemPanelDelegate {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    LayoutNode btn("CCBPartsProducePanelBtn");
    btn.contentSize(120, 60);
    btn.child(popupstest::layouts::label("ccbLabelCount"))
        .child(popupstest::layouts::sprite("ccbBadge"))
        .child(popupstest::layouts::sprite("ccbSpriteButtonLight"));
    // The three buttons lie on one another, as only one of them shows at a time.
    for (int type = 0; type < Btn::kTypeCount; ++type) {
      // The loop index gives the member name's ending and the tag, so button, tag and type
      // constant agree. The tag is what lets one shared selector tell the buttons apart.
      btn.child(button("ccbControllButton" + std::to_string(type), "pressedButton:", type, 60, 30));
    }
    LayoutBuilder().sequence("UseItem", 0.5f).sequence("yell", 0.5f).sequence("GetItem", 0.5f).root(btn).writeTo(
        m_files.bundle(), "CCBPartsProducePanelBtn.ccbi");

    LayoutNode panel("CCBPartsProduceItemPanel");
    // The right part sits 160 to the right of the left one, so the tap areas lie around x = 60,
    // 220 and 300 and a tap cannot land on two of them.
    panel.contentSize(320, 120);
    panel.child(popupstest::layouts::label("ccbLabelRate"))
        .child(button("ccbControllButtonHelp", "pressedHelp:", 0, 300, 100))
        .child(testsupport::documentSubFile("ccbPanelBtnL", "CCBPartsProducePanelBtn").position(0, 0))
        .child(testsupport::documentSubFile("ccbPanelBtnR", "CCBPartsProducePanelBtn").position(160, 0));
    LayoutBuilder().sequence("OpenPanelNormal", 0.5f).sequence("OpenPanelHitention", 0.5f).root(panel).writeTo(
        m_files.bundle(), "CCBPartsProduceItemPanel.ccbi");

    m_panel = dynamic_cast<CCBPartsProduceItemPanel*>(
        Util::loadCustomParts("CCBPartsProduceItemPanel", CCBPartsProduceItemPanelBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_panel);
    // Both embedded parts are checked here because the tests use them without a null check of
    // their own.
    ASSERT_NE(nullptr, m_panel->getLeft());
    ASSERT_NE(nullptr, m_panel->getRight());
    scene()->addChild(m_panel);
    m_panel->setDelegate(this);
  }
  // Indices are kept in the order they arrive, so a test can check the sequence of presses as well
  // as their values.
  void pressedItemPanel(int index) override { m_pressed.push_back(index); }

  // Which of the part's buttons show.
  static std::vector<bool> shown(Btn* part) {
    // The result is in type order: use item, yell, get item.
    std::vector<bool> result;
    for (int type = 0; type < Btn::kTypeCount; ++type) result.push_back(part->getButton(type)->isVisible());
    return result;
  }

  CCBPartsProduceItemPanel* m_panel { nullptr };
  std::vector<int> m_pressed;
};

TEST_F(ProducePanelTest, ButtonTypesShowOneButtonAndTheLightOnlyForTheItem) {
  // The left button is fixed to talking without the item.
  EXPECT_EQ(Btn::kYell, m_panel->getLeft()->getButtonType());
  // The extra parentheses are needed because the preprocessor would otherwise split the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ((std::vector<bool> { false, true, false }), shown(m_panel->getLeft()));
  EXPECT_FALSE(m_panel->getLeft()->getLight()->isVisible());

  struct Case {
    bool enabled;
    int type;
    const char* timeline;
    std::vector<bool> buttons;
    bool light;
  };
  // Both cases pass the same count, 7, which shows that the count label is written whether or not
  // the item is enabled.
  for (const Case& c : { Case { true, Btn::kUseItem, "UseItem", { true, false, false }, true },
                         Case { false, Btn::kGetItem, "GetItem", { false, false, true }, false } }) {
    // The timeline name is added to any failure message, so it is clear which of the two cases
    // failed.
    SCOPED_TRACE(c.timeline);
    m_panel->setEnableEventItem(c.enabled, 7);
    Btn* right = m_panel->getRight();
    EXPECT_EQ(c.type, right->getButtonType());
    EXPECT_STREQ(c.timeline, right->getAnimationManager()->getRunningSequenceName());
    EXPECT_EQ(c.buttons, shown(right));
    EXPECT_EQ(c.light, right->getLight()->isVisible());
    EXPECT_EQ("所持数:7", std::string(right->getCountLabel()->getString()));
  }
}

TEST_F(ProducePanelTest, RateBadgeAndTimelines) {
  m_panel->setGreatSuccessRate(35);
  EXPECT_EQ("35", std::string(m_panel->getRateLabel()->getString()));
  // The panel has no badge of its own; the call is passed to the right button, the one that stands
  // for the item.
  m_panel->showExpireBadge(true);
  EXPECT_TRUE(m_panel->getRight()->getBadge()->isVisible());
  m_panel->showExpireBadge(false);
  EXPECT_FALSE(m_panel->getRight()->getBadge()->isVisible());
  m_panel->playAnimetion(CCBPartsProduceItemPanel::kOpenPanelHitention);
  EXPECT_STREQ("OpenPanelHitention", m_panel->getAnimationManager()->getRunningSequenceName());
  m_panel->playAnimetion(CCBPartsProduceItemPanel::kOpenPanelNormal);
  EXPECT_STREQ("OpenPanelNormal", m_panel->getAnimationManager()->getRunningSequenceName());
}

TEST_F(ProducePanelTest, ItemImagesGoOnTheLightAndTheButtonStates) {
  // The two files differ in width, so the width of a texture tells which file a button state or
  // the light is using.
  writeImage("item_on.png", 48, 24);
  writeImage("item_off.png", 20, 10);
  m_panel->setEnableEventItem(true, 1);
  m_panel->setItemButtonImage("item_on.png", "item_off.png");
  Btn* right = m_panel->getRight();
  EXPECT_FLOAT_EQ(48, right->getLight()->getTextureRect().size.width);
  CCControlButton* use = right->getButton(Btn::kUseItem);
  // The first file serves the normal and highlighted states as well as the light, and the second
  // serves the disabled state.
  const float normal = use->getBackgroundSpriteForState(CCControlStateNormal)->getTexture()->getContentSize().width;
  const float high = use->getBackgroundSpriteForState(CCControlStateHighlighted)->getTexture()->getContentSize().width;
  const float gray = use->getBackgroundSpriteForState(CCControlStateDisabled)->getTexture()->getContentSize().width;
  EXPECT_FLOAT_EQ(48, normal);
  EXPECT_FLOAT_EQ(48, high);
  EXPECT_FLOAT_EQ(20, gray);
  // Missing files leave the images as they are.
  m_panel->setItemButtonImage("absent.png", "absent_gray.png");
  // The width is still 48, so the light kept its earlier image when the file could not be found.
  EXPECT_FLOAT_EQ(48, right->getLight()->getTextureRect().size.width);
}

TEST_F(ProducePanelTest, PressesReportTheChoiceAndTouchesCanBeTurnedOff) {
  testsupport::TouchSimulator touch;
  m_panel->setEnableEventItem(true, 2);
  touch.tap(m_panel->getRight()->getButton(Btn::kUseItem));
  touch.tap(m_panel->getLeft()->getButton(Btn::kYell));
  touch.tap(m_panel->getHelpButton());
  // The use and get buttons share one spot and only the visible one takes the tap, so the item
  // must be turned off before the get button is tapped.
  m_panel->setEnableEventItem(false, 0);
  touch.tap(m_panel->getRight()->getButton(Btn::kGetItem));
  // The right button reports 0 with the item and 2 without it, the left reports 1, and help has an
  // index of its own.
  EXPECT_EQ((std::vector<int> { 0, 1, CCBPartsProduceItemPanel::kHelpIndex, 2 }), m_pressed);

  // Emptied so that the checks below see only the presses made after this point.
  m_pressed.clear();
  // One call silences both panel buttons and the help button, so none of the three taps below is
  // reported.
  m_panel->setTouchEnable(false);
  touch.tap(m_panel->getRight()->getButton(Btn::kGetItem));
  touch.tap(m_panel->getLeft()->getButton(Btn::kYell));
  touch.tap(m_panel->getHelpButton());
  EXPECT_TRUE(m_pressed.empty());
  // Touches must come back after being turned off; a single tap on the left button is enough to
  // show it.
  m_panel->setTouchEnable(true);
  touch.tap(m_panel->getLeft()->getButton(Btn::kYell));
  EXPECT_EQ((std::vector<int> { 1 }), m_pressed);
}

}  // namespace
