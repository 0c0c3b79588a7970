// @file Fixture of the mini item list tests: the list, thumbnail, two-button, pager, picker and popup-body layouts, owned item rows, and the list opened on the running scene.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemList.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemRemoveConfirmContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumb.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopSellContainer.h"
#include "Classes/ccb/parts/miniVoth/VothItemListRules.h"
#include "Classes/ccb/parts/miniVoth/VothRoomHooks.h"
#include "data/master/common/MConfig.h"
#include "data/master/minivoth/MMinivothCharacterItemGimmick.h"
#include "data/master/minivoth/MMinivothItem.h"
#include "data/master/minivoth/MMinivothItemGimmick.h"
#include "data/master/minivoth/MMinivothItemSkill.h"
#include "data/user/IUserMinivothDeckItem.h"
#include "data/user/IUserMinivothItem.h"
#include "engine/layout/CCBFormat.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/minivoth/RoomRequestTestSupport.h"
#include "tests/minivoth/VothCharaListTestKit.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {

// Sets up an item list against hand-written layouts and master rows, and stands in as the list's
// delegate so that its callbacks can be checked. A test first inserts its rows with the owned,
// deckItem and config helpers, then opens a list on the running scene, and finally taps thumbnails
// found by position or by owned id. Rows must go in before the list opens, because the owned items
// are read once per test. The sort and the tutorial progress live in the shared user defaults,
// which outlast a single test, so they are set afresh before each one.
class VothItemListTest : public RoomRequestTest, public CCBPartsVothItemListDelegate {
 protected:
  using List = CCBPartsVothItemList;
  using Thumb = CCBPartsVothItemThumb;

  void SetUp() override {
    RoomRequestTest::SetUp();
    // A query needs its table even when no row matches. The helpers here fill only the first two
    // of these five; the skill and gimmick tables get no rows from this kit.
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<IUserMinivothDeckItem>();
    testsupport::createMasterTable<MMinivothItemSkill>();
    testsupport::createMasterTable<MMinivothItemGimmick>();
    testsupport::createMasterTable<MMinivothCharacterItemGimmick>();
    popupstest::writePopupFrames(m_sandbox.bundle());
    writeCharaListLayouts(m_sandbox.bundle());
    // 100 thumbnails to a page, the figure behind the page counts the tests expect.
    writeLayouts(100);
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    // With the tutorial unfinished the list would put the tutorial item first and upset the
    // expected orders.
    defaults->setIntegerForKey(Work::VothTutorialWork::kProgressKey, Work::VothTutorialWork::kProgressComplete);
    // A sort picked in an earlier test would otherwise carry over to the next list.
    defaults->setIntegerForKey(List::kSortKey, 1);
  }
  // The hooks go first: tests install lambdas that capture their own locals, some by reference,
  // and these are gone once the test body has returned.
  void TearDown() override {
    VothRoomHooks::clear();
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
    RoomRequestTest::TearDown();
  }

  // `name` comes without the extension, which is added here.
  void write(const testsupport::LayoutNode& root, const std::string& name) {
    testsupport::LayoutBuilder().root(root).writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  // The titles of the two buttons are bitmap font labels, a different node class from the other
  // labels of these layouts. The document root target binds the node to the member of that name on
  // the layout's root object.
  static testsupport::LayoutNode bmLabel(const std::string& member) {
    testsupport::LayoutNode label("CCLabelBMFont");
    label.member(member, kCCBTargetTypeDocumentRoot);
    return label;
  }

  // Writes the layouts a list and its popups load, so it must run before the first createFromCCB.
  // `pageSize` reaches the list as a custom property of its root node, and getPageSize gives it
  // back.
  void writeLayouts(int pageSize) {
    using testsupport::LayoutNode;
    namespace layouts = popupstest::layouts;
    LayoutNode header = layouts::node("ccbNodeInnerHeader_", 0, 380);
    header.child(layouts::label("ccbInnerHeaderTitleLabel_"));
    LayoutNode list(List::kLayout);
    list.contentSize(300, 400)
        .customInt("ccbPropPageMaxCount_", pageSize)
        .child(layouts::node("ccbNodeUp_", 0, 400))
        .child(layouts::node("ccbNodeAddTable_"))
        .child(layouts::label("ccbLabelSort_"))
        .child(layouts::label("ccbLabelFilter_"))
        .child(layouts::label("ccbLabelCount_"))
        .child(header)
        .child(testsupport::documentSubFile("ccbPartsTwoButtons_", "CCBPartsTwoButtons.ccb"));
    write(list, List::kLayout);

    // The list's layout pulls this one in as a sub file under ccbPartsTwoButtons_, so the name
    // written here must match the one given there.
    LayoutNode buttons("CCBPartsTwoButtons");
    buttons.contentSize(300, 50)
        .child(layouts::controlButton("ccbLeftButton_", 301, 80, 25))
        .child(layouts::controlButton("ccbRightButton_", 302, 220, 25))
        .child(bmLabel("ccbLeftTitleLabel_"))
        .child(bmLabel("ccbRightTitleLabel_"));
    write(buttons, "CCBPartsTwoButtons");

    // The number's label is a child of its sprite, so the two are shown and hidden together.
    LayoutNode number = layouts::sprite("ccbSpriteNumber_");
    number.child(layouts::label("ccbLabelSelectedNumber_"));
    LayoutNode picture = layouts::sprite("ccbSpriteItem_", 30, 30);
    picture.contentSize(50, 50);
    LayoutNode thumb(Thumb::kLayout);
    thumb.contentSize(60, 60)
        .child(picture)
        .child(layouts::sprite("ccbSpriteAdd_"))
        .child(number)
        .child(layouts::node("ccbNodeGray_"))
        .child(layouts::sprite("ccbSpriteInDeck_"));
    write(thumb, Thumb::kLayout);

    LayoutNode pager("CCBPartsPager");
    pager.contentSize(200, 26);
    write(pager, "CCBPartsPager");

    LayoutNode cell(CCBPartsVothItemCell::kContainerLayout);
    cell.child(layouts::node("ccbNodeRoot_")).child(layouts::label("ccbLabelName_"));
    write(cell, CCBPartsVothItemCell::kContainerLayout);
    LayoutNode remove(CCBPartsVothItemRemoveConfirmContainer::kLayout);
    LayoutNode removeLabel = layouts::label("ccbLabelRemove_");
    // A format with two string placeholders: code that fills it must pass two C strings, in that
    // order.
    removeLabel.propText("string", "%sから%sを外しますか？");
    remove.child(layouts::sprite("ccbCharaSprite_")).child(removeLabel);
    write(remove, CCBPartsVothItemRemoveConfirmContainer::kLayout);
    LayoutNode countLabel = layouts::label("ccbLabelCount_");
    // This format takes one integer; with 2 it reads "2個".
    countLabel.propText("string", "%d個");
    LayoutNode sale(CCBPartsVothShopSellContainer::kLayout);
    sale.child(layouts::label("ccbLabelCoin_")).child(countLabel);
    write(sale, CCBPartsVothShopSellContainer::kLayout);
  }

  // Owned item `userId` of master item `itemId`, whose love is `love` and first item type
  // `type1`; "name<itemId>".
  static void owned(const std::string& userId, int itemId, int love = 0, int canNotSell = 0, int type1 = 0) {
    // Each call inserts a master row as well as the owned one, so the calls in one test use
    // different item ids.
    MMinivothItem master {};
    master.minivothItemId = itemId;
    master.lovePoint = love;
    master.canNotSellFlg = canNotSell;
    master.minivothItemType1 = type1;
    // Bounded by the field's size and always terminated: item 7 is named "name7".
    std::snprintf(master.name, sizeof master.name, "name%d", itemId);
    testsupport::insertRow(master);
    IUserMinivothItem row {};
    // The row belongs to the current user, as the deck rows below do.
    row.userId = Work::MyUserWork::getUserId();
    row.minivothItemId = itemId;
    std::snprintf(row.userMinivothItemId, sizeof row.userMinivothItemId, "%s", userId.c_str());
    testsupport::insertRow(row);
  }
  // Adds only the deck's entry. The item itself comes from owned(), called with the same id. In
  // these tests frame type 1 holds the main item and 2 the others, and `dispNo` is the number
  // within the frame.
  static void deckItem(int deckNo, int frameType, int dispNo, const char* userItemId) {
    IUserMinivothDeckItem row {};
    row.userId = Work::MyUserWork::getUserId();
    row.deckNo = deckNo;
    row.minivothDeckFrameType = frameType;
    row.dispNo = dispNo;
    std::snprintf(row.userMinivothItemId, sizeof row.userMinivothItemId, "%s", userItemId);
    testsupport::insertRow(row);
  }
  // Values are stored as text even when they stand for a number, as in "300". Call it before
  // opening the list that is to use the value.
  static void config(const char* key, const char* value) {
    MConfig row {};
    std::snprintf(row.configKeyType, sizeof row.configKeyType, "%s", key);
    std::snprintf(row.value, sizeof row.value, "%s", value);
    testsupport::insertRow(row);
  }

  static CCScene* scene() { return CCDirector::sharedDirector()->getRunningScene(); }

  // The delegate and the type are set before addChild, because a node added to a running scene is
  // entered at once. The fixture is the delegate unless another is given. The scene keeps the list
  // alive after the call; null comes back, with a failure recorded, when the layout yields no
  // list.
  List* open(int type, CCBPartsVothItemListDelegate* delegate = nullptr) {
    List* list = List::createFromCCB();
    EXPECT_NE(nullptr, list);
    if (!list) return nullptr;
    list->setDelegate(delegate ? delegate : this);
    list->setListType(type);
    CCDirector::sharedDirector()->getRunningScene()->addChild(list);
    return list;
  }
  // The thumbnail in `column` of table row `row`; null when hidden or absent.
  static Thumb* thumbAt(List* list, unsigned row, int column) {
    // Asks the list for the cell directly, without depending on what the table has drawn. Columns
    // 0 to 4 carry the tags 1 to 5. The cast gives null for a child of another class.
    CCTableViewCell* cell = list->tableCellAtIndex(list->getTable(), row);
    auto* thumb = cell ? dynamic_cast<Thumb*>(cell->getChildByTag(1 + column)) : nullptr;
    return thumb && thumb->isVisible() ? thumb : nullptr;
  }
  // The thumbnail of the owned item, searched on the current page.
  static Thumb* thumbOf(List* list, const std::string& userId) {
    const unsigned rows = list->numberOfCellsInTableView(list->getTable());
    // The last row is left out, since it holds the pager or stands empty: of 21 rows, 0 to 19 are
    // searched. Written as row + 1 < rows, the test also holds for zero rows, where rows - 1 would
    // wrap around.
    for (unsigned row = 0; row + 1 < rows; ++row) {
      for (int column = 0; column < 5; ++column) {
        Thumb* thumb = thumbAt(list, row, column);
        if (thumb && thumb->getUserMinivothItemId() == userId) return thumb;
      }
    }
    return nullptr;
  }
  // Reads the ids from the list's data, not from its thumbnails, so hidden or inactive ones do not
  // matter.
  static std::vector<std::string> order(List* list) {
    std::vector<std::string> ids;
    for (const Data::TVothItemInfo& item : list->getDisplayList()) ids.push_back(item.iUserMinivothItem.userMinivothItemId);
    return ids;
  }

  // Keeps the empty id too, which is how the list reports that an item was taken off a deck.
  void choicedItem(const std::string& userMinivothItemId) override { m_choices.push_back(userMinivothItemId); }
  void updateMiniCoin() override { ++m_coinUpdates; }

  // gtest builds a new fixture for each test, so both records start empty, but they add up over
  // all lists opened within one test.
  std::vector<std::string> m_choices;
  int m_coinUpdates { 0 };
};

}  // namespace minivothtest
