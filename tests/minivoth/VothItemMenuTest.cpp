// @file Tests of the item corner: the shop's new mark, the screens each choice swaps in and takes away again, and what goes back to the room.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemMenu.h"

#include <gtest/gtest.h>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopItemList.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "tests/minivoth/VothItemListKit.h"

namespace minivothtest {
namespace {

using Menu = CCBPartsVothItemMenu;

// The fixture is itself the menu's delegate, so what the menu passes on to the room can be checked
// as two counters, one for going back and one for a changed coin amount.
class VothItemMenuTest : public VothItemListTest, public CCBPartsVothItemMenuDelegate {
 protected:
  void SetUp() override {
    VothItemListTest::SetUp();
    testsupport::createMasterTable<MShop>();
    testsupport::createMasterTable<MShopArticle>();
    testsupport::createMasterTable<MShopDisplay>();
    testsupport::createMasterTable<MShopItem>();
    testsupport::createMasterTable<IUserShopPurchaseCount>();
    namespace layouts = popupstest::layouts;
    testsupport::LayoutNode select = layouts::node("ccbNodeSelect_");
    // Three buttons at x 60, 160 and 260 share one selector, so the tag is what tells the choices
    // apart: the tests expect 0 to open the shop, 1 the item list and 2 the sale.
    for (int tag = 0; tag < 3; ++tag) {
      testsupport::LayoutNode choice("CCControlButton");
      choice.tag(tag)
          .position(60 + 100 * tag, 200)
          .propSize("preferedSize", 80, 40, kCCBSizeTypeAbsolute)
          .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
      select.child(choice);
    }
    testsupport::LayoutNode menu(Menu::kLayout);
    menu.contentSize(320, 480)
        .child(select)
        .child(layouts::node("ccbNodeAddTarget_"))
        .child(layouts::sprite("ccbSpriteNewShop_"))
        .child(layouts::node("ccbLayerColorBg_"));
    testsupport::LayoutBuilder().sequence("out", 0.1f).root(menu).writeTo(m_sandbox.bundle(),
                                                                          std::string(Menu::kLayout) + ".ccbi");
    // Choice 0 swaps in a shop list made from this second layout, so the layout must be in the
    // bundle before a test presses that button.
    testsupport::LayoutNode shop(CCBPartsVothShopItemList::kLayout);
    testsupport::LayoutNode table = layouts::node("ccbNodeTableView_");
    table.contentSize(320, 335);
    shop.contentSize(320, 480).child(layouts::label("ccbLabelTitle_")).child(table);
    write(shop, CCBPartsVothShopItemList::kLayout);
  }

  // A function that returns a value cannot use ASSERT, so a failed creation is recorded with
  // EXPECT and handed back as null. Each caller asserts on the pointer before using it.
  Menu* openMenu() {
    Menu* menu = Menu::createFromCCB();
    EXPECT_NE(nullptr, menu);
    if (!menu) return nullptr;
    menu->setDelegate(this);
    scene()->addChild(menu);
    return menu;
  }
  // The lookup needs the tag set in SetUp. The node found is passed as the sender, from which the
  // menu can read which choice was pressed.
  static CCNode* button(Menu* menu, int tag) { return menu->getSelectNode()->getChildByTag(tag); }

  void pressedItemMenuBackButton() override { ++m_backs; }
  void updateMiniCoin() override { ++m_coins; }

  int m_backs { 0 };
  int m_coins { 0 };
};

TEST_F(VothItemMenuTest, TheShopsNewMarkShowsUntilTheShopWasVisited) {
  Menu* first = openMenu();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(Menu::kModeSelect, first->getMode());
  EXPECT_TRUE(first->getSelectNode()->isVisible());
  EXPECT_TRUE(first->getShopNewMark()->isVisible()) << "no log entry yet";
  first->pressedButton(button(first, 0), CCControlEventTouchUpInside);
  ASSERT_NE(nullptr, first->getShopList());
  EXPECT_EQ(CCBPartsVothShopItemList::kListItem, first->getShopList()->getListType());
  EXPECT_FALSE(first->getSelectNode()->isVisible());
  // Opening the shop must leave a log entry under key 10. The same menu then hides its mark once
  // it is back in the choice, without being created again.
  EXPECT_NE(nullptr, Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogTime(10));
  first->setMode(Menu::kModeSelect);
  EXPECT_EQ(nullptr, first->getShopList());
  EXPECT_FALSE(first->getShopNewMark()->isVisible()) << "nothing new since the visit";
}

TEST_F(VothItemMenuTest, LeavingTheSaleRemovesItsListAndTheNextEntryStartsANewOne) {
  owned("A", 1);
  owned("B", 2);
  Menu* menu = openMenu();
  ASSERT_NE(nullptr, menu);
  menu->pressedButton(button(menu, 2), CCControlEventTouchUpInside);
  CCBPartsVothItemList* sale = menu->getItemList();
  ASSERT_NE(nullptr, sale);
  EXPECT_EQ(CCBPartsVothItemList::kListSell, sale->getListType());
  sale->pressedVothItemThumb(thumbOf(sale, "A"));
  ASSERT_EQ(1u, sale->getSelection().size());
  // The menu drops the list when the mode changes. This extra reference keeps the object alive so
  // that its parent can still be read afterwards, and the release below balances it.
  sale->retain();
  menu->setMode(Menu::kModeSelect);
  EXPECT_EQ(nullptr, menu->getItemList());
  EXPECT_EQ(nullptr, sale->getParent());
  sale->release();

  menu->pressedButton(button(menu, 1), CCControlEventTouchUpInside);
  ASSERT_NE(nullptr, menu->getItemList());
  EXPECT_EQ(CCBPartsVothItemList::kListItem, menu->getItemList()->getListType());
  // "A" was selected in the sale, so an empty selection together with the other list type shows
  // that nothing of the sale was carried over. Both owned items are listed again.
  EXPECT_TRUE(menu->getItemList()->getSelection().empty());
  EXPECT_EQ(2u, menu->getItemList()->getDisplayList().size());
  // The menu is in the item list now, so a press on the sale button has to be ignored and the mode
  // has to stay as it is.
  menu->pressedButton(button(menu, 2), CCControlEventTouchUpInside);
  EXPECT_EQ(Menu::kModeItemList, menu->getMode()) << "the choices work only in the choice";
}

TEST_F(VothItemMenuTest, TheBackgroundGoesBackOnlyFromTheChoiceAndASaleReachesTheRoom) {
  Menu* menu = openMenu();
  ASSERT_NE(nullptr, menu);
  // In the choice a press on the background reports back once. The same press in the sale must
  // leave the counter at 1.
  menu->pressedScreen(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(1, m_backs);
  menu->setMode(Menu::kModeItemSell);
  menu->pressedScreen(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(1, m_backs);
  // The sale's callback is called directly, so no server is needed. The list reports to the menu,
  // and the menu has to hand it on to the room as one coin update.
  menu->getItemList()->callbackApiItemSell({ 10, 20 });
  EXPECT_EQ(1, m_coins);
}

}  // namespace
}  // namespace minivothtest
