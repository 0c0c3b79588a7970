// @file The rival battle's potion choice on fixture layouts: presses through the touch dispatcher
// walk the time-limited stocks soonest first, the pips and the popup's buttons follow the points,
// and the picture of a potion goes through the resource manager's name check.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeWishPvp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpSelectItem.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpSelectItem.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/item/MConsumeItem.h"
#include "data/user/MyUserData.h"
#include "data/work/ItemDataWork.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Container = CCBPartsWishContainerPvpSelectItem;
using popupstest::layouts::label;

// The tap targets for both buttons. The same three constants go into writePotionChoiceLayouts and
// into press(), so a tap hits a button only as long as the layout and the presses share them.
constexpr float kLeftX = 60;
constexpr float kRightX = 220;
constexpr float kButtonY = 100;

// Builds one time-limited stock for the current user. parentItemId is the kind it counts towards:
// stock(401, 4, 2, 3600) is two pieces of item 401 offered under item 4. A larger expiresIn gives
// a later expiry, which decides the order of use. Fields not set here stay zero.
IUserConsumeItemExpire stock(int itemId, int parentItemId, int count, long expiresIn) {
  IUserConsumeItemExpire row {};
  row.userId = Data::MyUserData::getMyUserId();
  row.itemId = itemId;
  row.parentItemId = parentItemId;
  row.count = count;
  std::snprintf(row.expireDatetime, sizeof row.expireDatetime, "%s", at(expiresIn).c_str());
  return row;
}

// Inserts a row into the MConsumeItem table, which has to exist by then; SetUp creates it just
// before the first call. The description is what the button's info label is later compared with.
// snprintf cuts longer text to the size of the field.
void potion(int itemId, const std::string& description, const std::string& imagePath = "") {
  MConsumeItem item {};
  item.itemId = itemId;
  std::snprintf(item.description, sizeof item.description, "%s", description.c_str());
  std::snprintf(item.imagePath, sizeof item.imagePath, "%s", imagePath.c_str());
  testsupport::insertRow(item);
}

// True needs the button, its image and the enabled state together. False therefore stands for a
// disabled button as well as for an absent one, and only a true result proves that the button
// exists.
bool enabled(CCBPartsPopupMaster* popup, int type) {
  CCBPartsPopupButton* button = popup->getButton(type);
  return button && button->getButtonImage() && button->getButtonImage()->isEnabled();
}

// Counts visible pips, so the result can't exceed kPipCount: points beyond the gauge are lost to
// it, and 17 points read as 15. A pip that is null counts as unlit.
int litPips(CCBPartsGaugeWishPvp* gauge) {
  int lit = 0;
  for (int i = 0; i < CCBPartsGaugeWishPvp::kPipCount; ++i) {
    if (gauge->getPip(i) && gauge->getPip(i)->isVisible()) ++lit;
  }
  return lit;
}

// Tests that use the container set points and stocks first and call open() afterwards, so the
// container meets the state under test when it enters the scene.
class WishPvpSelectItemTest : public WishPartsTest {
 protected:
  // The base fixture runs first because the files go into its sandbox. The table is created before
  // rows are inserted, and the layouts are on disk before open() loads them.
  void SetUp() override {
    WishPartsTest::SetUp();
    popupstest::writePopupFrames(m_sandbox.bundle());
    writePictures({ "potion_a.png" });
    testsupport::createMasterTable<MConsumeItem>();
    // Items 4 and 5 are the plain potions of the left and right button; 401 and 402 are
    // time-limited. All four descriptions differ, so the info label alone tells which stock is
    // being offered.
    potion(4, "BPポーション");
    potion(5, "BPドリンク");
    potion(401, "期限つきBPポーション");
    potion(402, "期限つきBPポーション2");
    writePotionChoiceLayouts(kLeftX, kRightX, kButtonY);
  }
  // The popup is released while the fixture is still up; left to the member's destructor, it would
  // go only after the base class had torn everything down.
  void TearDown() override {
    m_popup.reset();
    WishPartsTest::TearDown();
  }
  // Setting the maximum to the wanted value and the recovery time to 0 makes the current points
  // equal the maximum, so setPoints(7) lights seven pips.
  static void setPoints(int points) {
    setConfig("PVP_OFFENSE_MAX_POINT", std::to_string(points).c_str());
    Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(0);  // full
  }
  // The container in the potion popup (kept out of the scene so that the presses reach the
  // container), entered into the scene.
  Container* open() {
    // Outside the scene the popup has no parent to hold it, so m_popup keeps it alive until
    // TearDown.
    m_popup.reset(PopupUtil::tripleButtonTitlePopup("使用する", "閉じる", "取り消し", "",
                                                   PopupUtil::kMediumHeaderPopup, "BPポーションを使用してください",
                                                   nullptr));
    EXPECT_NE(nullptr, m_popup.get());
    auto* container = dynamic_cast<Container*>(
        Util::loadCustomParts(Container::kLayout, CCBPartsWishContainerPvpSelectItemBuilderLoader::loader()));
    // GoogleTest's fatal assertions work only in functions returning void. This one records the
    // failure and returns null instead, and the caller's ASSERT_NE stops the test.
    EXPECT_NE(nullptr, container);
    if (!container) return nullptr;
    // The popup is handed over before the container enters the scene, so it is in place from the
    // start; the first test checks two of its buttons directly after open().
    container->setPopupMaster(m_popup.get());
    scene()->addChild(container);
    return container;
  }
  // Taps at the button's position instead of calling the container, so a disabled button refuses
  // the press as it would for a player.
  void press(float x, int times = 1) {
    for (int i = 0; i < times; ++i) testsupport::TouchSimulator().tap(CCPoint(x, kButtonY));
  }
  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }

  engine::RetainPtr<CCBPartsPopupMaster> m_popup;
};

// Item 4 is worth five points, so the presses go 7, 12, 17. The popup's neutral button wakes with
// the first choice, the positive one only once 15 is reached.
TEST_F(WishPvpSelectItemTest, SevenPointsAndTwoFullPotionsReachTheTripleFullAttack) {
  setPoints(7);
  setItem(4, 3);
  setItem(5, 4);
  Container* container = open();
  ASSERT_NE(nullptr, container);
  EXPECT_EQ(7, litPips(container->getGauge()));
  EXPECT_FALSE(enabled(m_popup.get(), PopupMasterTypes::kPositive));
  EXPECT_FALSE(enabled(m_popup.get(), PopupMasterTypes::kNeutral));
  EXPECT_EQ("3", text(container->getLeftButton()->getCountLabel()));
  EXPECT_EQ("BPポーション", text(container->getLeftButton()->getInfoLabel()));

  press(kLeftX);
  EXPECT_EQ(12, litPips(container->getGauge()));
  EXPECT_TRUE(enabled(m_popup.get(), PopupMasterTypes::kNeutral)) << "something is chosen";
  EXPECT_FALSE(enabled(m_popup.get(), PopupMasterTypes::kPositive));
  EXPECT_TRUE(container->getLeftButton()->getSelectSprite()->isVisible());
  EXPECT_EQ("1", text(container->getLeftButton()->getUseCountLabel()));

  press(kLeftX);
  EXPECT_EQ(15, litPips(container->getGauge())) << "17 lights all fifteen";
  // One piece of item 4 and all four of item 5 are left, so it is the reached 15 and not an empty
  // stock that disables both buttons.
  EXPECT_FALSE(container->getLeftButton()->getButton()->isEnabled());
  EXPECT_FALSE(container->getRightButton()->getButton()->isEnabled());
  EXPECT_TRUE(enabled(m_popup.get(), PopupMasterTypes::kPositive));
  // Both presses are merged into one entry with a use count of 2, and the untouched item 5 gets no
  // entry.
  const std::vector<Work::WishPvpConsumedItem> chosen = container->getSelectedConsumedItemList();
  ASSERT_EQ(1u, chosen.size());
  EXPECT_EQ(4, chosen[0].itemId);
  EXPECT_EQ(2, chosen[0].useCount);

  press(kLeftX);
  EXPECT_EQ(2, container->getFullChoice()) << "a disabled button chooses nothing";
}

// Item 5 is worth one point: 12 plus three presses is exactly 15, enough for the positive button.
// Item 4 has no stock, so its button is disabled from the start and a tap on it leaves the full
// choice at 0.
TEST_F(WishPvpSelectItemTest, TwelvePointsAndThreeSmallPotionsThenTheChoiceIsTakenBack) {
  setPoints(12);
  setItem(5, 5);
  Container* container = open();
  ASSERT_NE(nullptr, container);
  EXPECT_FALSE(container->getLeftButton()->getButton()->isEnabled()) << "no potion of item 4 at all";
  press(kLeftX);
  EXPECT_EQ(0, container->getFullChoice());

  press(kRightX, 3);
  const std::vector<Work::WishPvpConsumedItem> chosen = container->getSelectedConsumedItemList();
  ASSERT_EQ(1u, chosen.size());
  EXPECT_EQ(5, chosen[0].itemId);
  EXPECT_EQ(3, chosen[0].useCount);
  EXPECT_EQ("2", text(container->getRightButton()->getCountLabel()));
  EXPECT_TRUE(enabled(m_popup.get(), PopupMasterTypes::kPositive));

  // Taking the choice back restores points, stock and popup buttons together. The right button
  // returns with its five pieces, while the left one stays disabled because item 4 still has no
  // stock.
  container->clearSelectedItem();
  EXPECT_TRUE(container->getSelectedConsumedItemList().empty());
  EXPECT_EQ(12, litPips(container->getGauge()));
  EXPECT_EQ("5", text(container->getRightButton()->getCountLabel()));
  EXPECT_FALSE(container->getRightButton()->getSelectSprite()->isVisible());
  EXPECT_TRUE(container->getRightButton()->getButton()->isEnabled());
  EXPECT_FALSE(container->getLeftButton()->getButton()->isEnabled());
  EXPECT_FALSE(enabled(m_popup.get(), PopupMasterTypes::kPositive));
  EXPECT_FALSE(enabled(m_popup.get(), PopupMasterTypes::kNeutral));
}

// The stock expiring later is stored first, so the expected order can't come from the order of
// insertion. Ten pieces are available in all: two of 401, five of 402 and three plain ones.
TEST_F(WishPvpSelectItemTest, TimeLimitedStocksGoFirstSoonestFirstThenThePlainStock) {
  setPoints(0);
  setItem(4, 3);
  Data::ItemDataWork items;
  items.setIUserConsumeItemExpire(stock(402, 4, 5, 7200));
  items.setIUserConsumeItemExpire(stock(401, 4, 2, 3600));
  Container* container = open();
  ASSERT_NE(nullptr, container);
  CCBPartsWishPvpSelectItem* left = container->getLeftButton();
  // The label counts only the stock being offered, here the two pieces of 401, and not the sum of
  // ten.
  EXPECT_EQ("2", text(left->getCountLabel()));
  EXPECT_EQ("期限つきBPポーション", text(left->getInfoLabel()));
  EXPECT_EQ(4, left->getItemId()) << "the button answers with the kind of its stocks";

  // press is the total number of presses so far, not the number to add for the step.
  struct Step {
    int press;
    const char* left;
    const char* info;
  };
  // The second press empties 401, so the label jumps from 1 to the 5 of item 402. The seventh uses
  // up the last of those and moves on to the three plain ones, of which the eighth leaves 2.
  const std::vector<Step> steps = {
    { 1, "1", "期限つきBPポーション" }, { 2, "5", "期限つきBPポーション2" }, { 3, "4", "期限つきBPポーション2" },
    { 7, "3", "BPポーション" },         { 8, "2", "BPポーション" },
  };
  // Kept across the steps so that each adds just the difference: going from press 3 to press 7
  // makes four calls.
  int pressed = 0;
  for (const Step& step : steps) {
    // Three full potions reach 15 and disable both buttons, so the walk beyond goes on through
    // the callback the button calls.
    while (pressed < step.press) {
      // The argument stays 4, the kind of the button, even while pieces of 401 or 402 are being
      // used.
      container->itemClickedCallback(4);
      ++pressed;
    }
    EXPECT_EQ(step.left, text(left->getCountLabel())) << "press " << step.press;
    EXPECT_EQ(step.info, text(left->getInfoLabel())) << "press " << step.press;
    // Unlike the count label, the use count runs on across all stocks and doesn't restart when the
    // next one begins.
    EXPECT_EQ(std::to_string(step.press), text(left->getUseCountLabel())) << "press " << step.press;
  }
}

// Two pieces of item 5 bring the points from 0 to 2, far below 15, so only the empty stock can be
// the cause of the disabled button.
TEST_F(WishPvpSelectItemTest, ThePlainStockRunningOutDisablesTheButton) {
  setPoints(0);
  setItem(5, 2);
  Container* container = open();
  ASSERT_NE(nullptr, container);
  press(kRightX);
  EXPECT_TRUE(container->getRightButton()->getButton()->isEnabled());
  press(kRightX);
  EXPECT_EQ("0", text(container->getRightButton()->getCountLabel()));
  EXPECT_FALSE(container->getRightButton()->getButton()->isEnabled());
  EXPECT_EQ(2, litPips(container->getGauge()));
}

// Loads the button on its own, without container or popup. The rows are passed straight to
// setMConsumeItem and never stored in the table.
TEST_F(WishPvpSelectItemTest, PotionPicturesGoThroughTheResourceNameCheck) {
  auto* item = dynamic_cast<CCBPartsWishPvpSelectItem*>(
      Util::loadCustomParts(CCBPartsWishPvpSelectItem::kLayout, CCBPartsWishPvpSelectItemBuilderLoader::loader()));
  ASSERT_NE(nullptr, item);
  scene()->addChild(item);
  MConsumeItem good {};
  std::snprintf(good.imagePath, sizeof good.imagePath, "potion_a.png");
  item->setMConsumeItem(good);
  ASSERT_EQ(1u, item->getIconNode()->getChildrenCount());
  EXPECT_TRUE(showsPicture(dynamic_cast<CCSprite*>(item->getIconNode()->getChildren()->objectAtIndex(0)), "potion_a.png"));

  // One name climbs out of its directory and the other is an absolute path; both must end in the
  // placeholder.
  for (const char* refused : { "../secret.png", "/etc/potion.png" }) {
    // Taken anew in each round because the log keeps growing; the check is for exactly one more
    // line per refused name.
    const size_t before = logLines("refused");
    MConsumeItem bad {};
    std::snprintf(bad.imagePath, sizeof bad.imagePath, "%s", refused);
    item->setMConsumeItem(bad);
    EXPECT_EQ(before + 1, logLines("refused")) << refused;
    ASSERT_EQ(1u, item->getIconNode()->getChildrenCount()) << "the old picture is replaced";
    EXPECT_TRUE(showsPicture(dynamic_cast<CCSprite*>(item->getIconNode()->getChildren()->objectAtIndex(0)),
                             Data::ResourceManager::kPlaceholderImage))
        << refused;
  }
}

}  // namespace
}  // namespace wishtest
