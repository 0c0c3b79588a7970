// @file Tests of the sale question's content: the total of the selected goods, missing rows, and the layout's count text filled only by its one number.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopBuyContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopCharaContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopSellContainer.h"

#include <cstdio>

#include "engine/base/CCLog.h"

#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Panel = CCBPartsVothShopSellContainer;

// The fixture supplies items with known sale prices and owned copies of them, and builds the sell
// panel from a layout whose count text each test chooses.
class VothShopPanelsTest : public RoomPartsTest {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    for (int id : { 1, 2 }) {
      MMinivothItem row {};
      row.minivothItemId = id;
      // Item 1 sells for 10 and item 2 for 20; the expected totals in the tests are sums of these.
      row.soldPrice = 10 * id;
      testsupport::insertRow(row);
    }
    ownedItem("a", 1);
    ownedItem("b", 2);
    ownedItem("c", 3);  // no master row
  }
  // The count label reads `countText` as laid out.
  Panel* panel(const std::string& countText) {
    // Writes the panel's layout with the given count text, then loads a panel from it and adds it
    // to the scene. Every call overwrites the same file, so a test can go through several texts
    // one after another.
    LayoutNode adjust = layouts::node("ccbNodeAdjustCenter_", 100, 0);
    adjust.child(layouts::label("ccbLabelCoin_")).child(layouts::label("ccbLabelText_"));
    LayoutNode count = layouts::label("ccbLabelCount_");
    // The laid-out string doubles as the format the panel fills with the number of items, which is
    // why tests pass patterns such as "%d個".
    count.propText("string", countText);
    LayoutNode root(Panel::kLayout);
    root.contentSize(270, 150).child(adjust).child(count);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Panel::kLayout) + ".ccbi");
    Panel* made = Panel::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (made) m_scene->addChild(made);
    return made;
  }
};

// The owned copy "c" points to item 3, which has no master row. It adds nothing to the total, 10 +
// 20 = 30, but is one of the 3 selected goods in the text.
TEST_F(VothShopPanelsTest, TheTotalSkipsAMissingRowButCountsIt) {
  Panel* shown = panel("%d個のアイテムが選択されています。");
  ASSERT_NE(nullptr, shown);
  shown->createMinivothItemContainer({ "a", "b", "c" });
  EXPECT_EQ(30, shown->getTotal());
  EXPECT_STREQ("30", shown->getCoinLabel()->getString());
  EXPECT_STREQ("3個のアイテムが選択されています。", shown->getCountLabel()->getString());
  EXPECT_EQ(1u, assertionsContaining("Assert failed: minivothItemIdが不正 \nminivothItemId:3"));
  // An id the user does not own stops at an earlier lookup than a missing master row, so a
  // different assertion is recorded.
  shown->createMinivothItemContainer({ "zz" });
  EXPECT_EQ(1u, assertionsContaining("Assert failed: userMinivothItemIdが不正 \niUsrMinivothItemId:zz"));
}

TEST_F(VothShopPanelsTest, ACountTextWithOtherConversionsIsShownUnfilled) {
  // One text wants a string, one wants two numbers, and one has a further conversion besides the
  // number. None takes exactly one integer, so each must be shown as laid out.
  const char* const texts[] = { "%s個を売却", "%d個と%d個", "%n%d" };
  for (const char* text : texts) {
    Panel* shown = panel(text);
    ASSERT_NE(nullptr, shown);
    // The recorder keeps its entries from one round to the next, so each round compares with the
    // count taken before it.
    const size_t refused = engine::LogRecorder::getInstance()->countContaining("does not take the given arguments");
    shown->createMinivothItemContainer({ "a" });
    EXPECT_STREQ(text, shown->getCountLabel()->getString());
    EXPECT_EQ(refused + 1, engine::LogRecorder::getInstance()->countContaining("does not take the given arguments"));
    // A refused text does not affect the sum: the price of "a" is still 10.
    EXPECT_EQ(10, shown->getTotal());
  }
}

// "i1" is owned and sells for 40, while "i2" has no row. As with items, the unknown id adds
// nothing to the total but is counted, hence 2 in the text.
TEST_F(VothShopPanelsTest, InteriorsAreCountedInTheirOwnText) {
  MMinivothInterior chair {};
  chair.minivothInteriorId = 5;
  chair.soldPrice = 40;
  testsupport::insertRow(chair);
  IUserMinivothInterior owned {};
  owned.userId = kMyUserId;
  owned.minivothInteriorId = 5;
  // The id is a fixed character array inside the row, so it is filled with a bounded copy.
  std::snprintf(owned.userMinivothInteriorId, sizeof owned.userMinivothInteriorId, "%s", "i1");
  testsupport::insertRow(owned);
  Panel* shown = panel("");
  ASSERT_NE(nullptr, shown);
  shown->createMinivothInteriorContainer({ "i1", "i2" });
  EXPECT_EQ(40, shown->getTotal());
  EXPECT_STREQ("2つのインテリアが選択されています。", shown->getCountLabel()->getString());
  EXPECT_EQ(1u, assertionsContaining("Assert failed: userMinivothInteriorIdが不正 \niUsrMinivothInteriorId:i2"));
}

TEST_F(VothShopPanelsTest, PurchaseAndInvitationTexts) {
  LayoutNode buyRoot(CCBPartsVothShopBuyContainer::kLayout);
  buyRoot.child(layouts::label("ccbLabelText_")).child(layouts::label("ccbLabelType_")).child(layouts::label("ccbLabelCount_"));
  LayoutBuilder().root(buyRoot).writeTo(m_files->bundle(), std::string(CCBPartsVothShopBuyContainer::kLayout) + ".ccbi");
  CCBPartsVothShopBuyContainer* buy = CCBPartsVothShopBuyContainer::createFromCCB();
  ASSERT_NE(nullptr, buy);
  // The third argument is the total price, shown as it is given: the label reads 150 and not 3 *
  // 150.
  buy->setData("くま", 3, 150);
  EXPECT_STREQ("くまを\n3個購入しますか？", buy->getTextLabel()->getString());
  EXPECT_STREQ("150枚", buy->getCountLabel()->getString());
  EXPECT_EQ(3, buy->getCount());

  // The medal labels sit below the check node, so they appear and disappear with it when the
  // container changes from the question to the result.
  LayoutNode check = layouts::node("ccbNodeCheck_");
  check.child(layouts::label("ccbLabelMedal_")).child(layouts::label("ccbLabelUserMedal_"));
  LayoutNode charaRoot(CCBPartsVothShopCharaContainer::kLayout);
  charaRoot.child(check).child(layouts::node("ccbNodeResult_")).child(layouts::label("ccbLabelText_"))
      .child(layouts::sprite("ccbSpriteChara_"));
  LayoutBuilder().root(charaRoot).writeTo(m_files->bundle(), std::string(CCBPartsVothShopCharaContainer::kLayout) + ".ccbi");
  CCBPartsVothShopCharaContainer* chara = CCBPartsVothShopCharaContainer::createFromCCB();
  ASSERT_NE(nullptr, chara);
  chara->setCheckData("アリス", 4, 30, 12);  // the medals do not reach the price
  EXPECT_TRUE(chara->getCheckNode()->isVisible());
  EXPECT_FALSE(chara->getResultNode()->isVisible());
  EXPECT_STREQ("アリスをミニヴォスに招待しますか？", chara->getTextLabel()->getString());
  EXPECT_STREQ("30枚", chara->getMedalLabel()->getString());
  EXPECT_STREQ("12枚", chara->getUserMedalLabel()->getString());
  // The same container is reused for the result: the check node is hidden, the result node shown
  // and the shared text label rewritten.
  chara->setResultData("アリス", 4);
  EXPECT_FALSE(chara->getCheckNode()->isVisible());
  EXPECT_TRUE(chara->getResultNode()->isVisible());
  EXPECT_STREQ("アリスを追加しました。", chara->getTextLabel()->getString());
}

}  // namespace
}  // namespace minivothtest
