// @file The item-buy panel read from its layout: what it shows, and the count stepped with taps and
// holds through the touch dispatcher, held between 1 and what the limit and the money allow.
#include "Classes/ccb/parts/popup/CCBPartsPopupItemBuyContainer.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsLongTapCountButton.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/render/CCTexture2D.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace popupstest {
namespace {

using Panel = CCBPartsPopupItemBuyContainer;

// Writes a small item-buy layout for each fixture test, builds the panel from it, and compares the
// labels, count and button states with hand-worked figures. Data goes in through setData; after
// that the count is moved by simulated fingers pressed at the button positions below. These
// constants therefore serve both the layout and the touches, so a button and the finger aimed at
// it move together. The count rule itself is also checked alone, through the static maxCountOf,
// without a scene.
constexpr float kButtonY = 60;
constexpr float kDownX = 60;
constexpr float kUpX = 210;

// The member name binds the node to the panel through the document root, so it must match the name
// the panel looks for.
testsupport::LayoutNode countButton(const std::string& member, float x) {
  testsupport::LayoutNode made("CCBPartsLongTapCountButton");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, kButtonY)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute);
  return made;
}

// A missing label gives a readable mismatch in the failure message instead of a null dereference.
std::string text(CCLabelTTF* label) { return label ? label->getString() : "<no label>"; }

class PopupItemBuyContainerTest : public PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    // The 30 by 20 size is what the first fixture test later compares with the texture, which
    // shows that this very image was loaded.
    writeImage("item.png", 30, 20);
    // One constant names both the root node's class and the layout file written below.
    testsupport::LayoutNode root(Panel::kLayout);
    root.contentSize(270, 150)
        .child(layouts::sprite("ccbSpriteItem_", 40, 110))
        .child(layouts::label("ccbLabelName_"))
        .child(layouts::label("ccbLabelDescription_"))
        .child(layouts::label("ccbLabelMoney_"))
        .child(layouts::label("ccbLabelTotal_"))
        .child(layouts::label("ccbLabelNum_", 135, kButtonY))
        .child(countButton("ccbButtonDown_", kDownX))
        .child(countButton("ccbButtonUp_", kUpX));
    writeLayout(Panel::kLayout, root);
  }

  // The panel in the running scene, showing an article of `price` with `money` and `limit`.
  Panel* show(int money, int price, int limit) {
    // Returns null when the layout can't be read, so callers assert on the result before using it.
    // The panel joins the scene before it gets its data.
    Panel* panel = Panel::createFromCCB();
    if (!panel) return nullptr;
    scene()->addChild(panel);
    panel->setData(9, "道具", money, price, limit, "item.png", "説明");
    return panel;
  }

  // The finger stays down while frames run, so the button's own timing decides how many steps a
  // hold gives.
  static void hold(float x, float seconds) {
    testsupport::TouchSimulator finger;
    finger.down(CCPoint(x, kButtonY));
    testsupport::advanceSeconds(seconds);
    finger.up(CCPoint(x, kButtonY));
  }
  // A tenth of a second has to stay short enough for a single step: two taps from 1 are expected
  // to give exactly 3.
  static void tap(float x) { hold(x, 0.1f); }
};

// Mind the argument order: maxCountOf takes limit, money, price, while show takes money, price,
// limit. A price of 0 must not be divided by, and a limit of 0 still yields 1.
TEST(PopupItemBuyContainerRules, TheMostIsTheLimitAndWhatTheMoneyPaysForButNeverBelowOne) {
  struct Case {
    int limit, money, price, most;
  } cases[] = {
    { 9999, 1000, 100, 10 },  // no limit: the money decides
    { 3, 1000, 100, 3 },      // the limit is lower
    { 9999, 50, 100, 1 },     // short of one: the count still starts at 1
    { 5, 0, 0, 5 },           // free: only the limit
    { 0, 1000, 100, 1 },      // bought up
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.most, Panel::maxCountOf(c.limit, c.money, c.price))
        << c.limit << " left, " << c.money << " owned, price " << c.price;
  }
}

TEST_F(PopupItemBuyContainerTest, ItShowsTheArticleAndStartsAtOneWithOnlyUpEnabled) {
  Panel* panel = show(1000, 120, 9999);
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ("道具", text(panel->getLabelName()));
  EXPECT_EQ("説明", text(panel->getLabelDescription()));
  EXPECT_EQ("1000", text(panel->getLabelMoney()));
  ASSERT_NE(nullptr, panel->getImage()->getTexture());
  EXPECT_EQ(CCSize(30, 20), panel->getImage()->getTexture()->getContentSize());
  EXPECT_EQ(1, panel->getNum());
  EXPECT_EQ("1", text(panel->getLabelNum()));
  EXPECT_EQ("120", text(panel->getLabelTotal()));
  // 1000 / 120 is 8.33, rounded down to 8; the limit of 9999 is far above that.
  EXPECT_EQ(8, panel->getMaxNum()) << "1000 coins pay for 8 at 120";
  EXPECT_FALSE(panel->getButtonDown()->isEnabled());
  EXPECT_TRUE(panel->getButtonUp()->isEnabled());
}

TEST_F(PopupItemBuyContainerTest, TapsAndHoldsStepTheCountAndTheTotalBetweenOneAndTheMost) {
  Panel* panel = show(500, 100, 9999);
  ASSERT_NE(nullptr, panel);
  tap(kUpX);
  tap(kUpX);
  EXPECT_EQ(3, panel->getNum());
  EXPECT_EQ("3", text(panel->getLabelNum()));
  EXPECT_EQ("300", text(panel->getLabelTotal()));
  EXPECT_TRUE(panel->getButtonDown()->isEnabled());

  // Only two steps are left from 3 to 5, so the rest of the hold shows that the count stops there.
  hold(kUpX, 3.0f);  // ticks enough to pass the most
  EXPECT_EQ(5, panel->getNum()) << "500 coins pay for 5";
  EXPECT_EQ("500", text(panel->getLabelTotal()));
  EXPECT_FALSE(panel->getButtonUp()->isEnabled());
  tap(kUpX);
  EXPECT_EQ(5, panel->getNum()) << "the disabled up button does not step";

  tap(kDownX);
  EXPECT_EQ(4, panel->getNum());
  EXPECT_TRUE(panel->getButtonUp()->isEnabled());
  hold(kDownX, 3.0f);
  EXPECT_EQ(1, panel->getNum());
  EXPECT_FALSE(panel->getButtonDown()->isEnabled());

  // The money would pay for 500 / 100 = 5, but the limit of 2 is lower and wins.
  panel->setData(9, "道具", 500, 100, 2, "item.png", "説明");
  EXPECT_EQ(1, panel->getNum()) << "new data starts at 1 again";
  hold(kUpX, 3.0f);
  EXPECT_EQ(2, panel->getNum()) << "the purchase limit is lower than the money";
}

}  // namespace
}  // namespace popupstest
