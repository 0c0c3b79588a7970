// @file Tests of the interior sell list: its rows and count, the selection numbers, placed and unsellable pieces, the sale and the stock requests against a loopback server, and the interior menu's sale mode that opens it.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsMultiButtons.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopSellContainer.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorInfo.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorMenu.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellThumb.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/minivoth/RoomRequestTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using List = CCBPartsVothInteriorSellList;
using Thumb = CCBPartsVothInteriorSellThumb;
namespace layouts = popupstest::layouts;

constexpr int kFloorPiece = 1;      // position type 3: may be stocked
constexpr int kLandscapePiece = 2;  // position type 1: may not
// Has position type 3 like the floor piece, but SetUp sets canNotSellFlg on its master row, so a
// refused selection can come only from that flag.
constexpr int kUnsellable = 3;

// The fixture is its own list delegate. It counts finished sales and keeps a copy of the pieces
// handed over for stocking, so a test can check what the list told its owner next to what it sent
// to the server.
class VothInteriorSellListTest : public RoomRequestTest, public CCBPartsVothInteriorSellListDelegate {
 protected:
  // The base set-up runs first because the layouts below are written into its sandbox. The two
  // tables have to exist before a master row goes in, and the layouts have to be on disk before a
  // test calls createFromCCB.
  void SetUp() override {
    RoomRequestTest::SetUp();
    testsupport::createMasterTable<IUserMinivothInterior>();
    testsupport::createMasterTable<MMinivothInterior>();
    popupstest::writePopupFrames(m_sandbox.bundle());
    master(kFloorPiece, 3, 0);
    master(kLandscapePiece, 1, 0);
    master(kUnsellable, 3, 1);
    writeLayouts();
  }

  void write(const LayoutNode& root, const std::string& name) {
    LayoutBuilder().root(root).writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  void writeLayouts() {
    LayoutNode table = layouts::node("ccbNodeTableView_");
    table.contentSize(320, 300);
    LayoutNode list(List::kLayout);
    list.contentSize(320, 480)
        .child(table)
        .child(layouts::node("ccbNodeHeader_", 0, 440))
        .child(layouts::node("ccbNodeCondition_", 0, 400))
        .child(layouts::label("ccbLabelCount_"))
        .child(layouts::label("ccbLabelSort_"))
        .child(testsupport::documentSubFile("ccbPartsMultiButtons_", "CCBPartsMultiButtons.ccb"));
    write(list, List::kLayout);

    LayoutNode holder("CCNode");
    // The holder is bound to the document root as a member, while the two button places inside it
    // are told apart by tag alone: tag 20 stands at x 90 and tag 21 at x 230.
    holder.member("ccbNodeButton_", kCCBTargetTypeDocumentRoot);
    for (int tag : { 20, 21 }) holder.child(LayoutNode("CCNode").tag(tag).position(tag == 20 ? 90 : 230, 30));
    write(LayoutNode("CCBPartsMultiButtons").child(holder), "CCBPartsMultiButtons");

    LayoutNode number = layouts::sprite("ccbSpriteNumber_");
    // The number label is a child of the number sprite, so hiding the sprite takes the figure off
    // the screen with it.
    number.child(layouts::label("ccbLabelNumber_"));
    LayoutNode thumb(Thumb::kLayout);
    thumb.child(layouts::node("ccbNodeGray_"))
        .child(layouts::sprite("ccbSpriteThumb_"))
        .child(number)
        .child(layouts::sprite("ccbSpriteSetting_"))
        .child(layouts::sprite("ccbSpriteCannotSell_"));
    write(thumb, Thumb::kLayout);

    write(LayoutNode(CCBPartsVothInteriorInfo::kLayout).child(layouts::label("ccbLabelName_")),
          CCBPartsVothInteriorInfo::kLayout);
    write(LayoutNode(CCBPartsVothInteriorStockConfirm::kLayout).child(layouts::label("ccbLabelConfirmText_")),
          CCBPartsVothInteriorStockConfirm::kLayout);
    LayoutNode countLabel = layouts::label("ccbLabelCount_");
    countLabel.propText("string", "%d個");
    write(LayoutNode(CCBPartsVothShopSellContainer::kLayout).child(layouts::label("ccbLabelCoin_")).child(countLabel),
          CCBPartsVothShopSellContainer::kLayout);
  }

  // The price of 10 goes with the sale test: two pieces sold make the 20 coins its server answer
  // adds. Fields not set here stay zero through the empty braces, and snprintf cuts a name that
  // would overrun the row's array.
  static void master(int id, int positionType, int canNotSell) {
    MMinivothInterior row {};
    row.minivothInteriorId = id;
    row.interiorPositionType = positionType;
    row.canNotSellFlg = canNotSell;
    row.massCountX = 2;
    row.massCountY = 1;
    row.soldPrice = 10;
    std::snprintf(row.name, sizeof row.name, "家具%d", id);
    testsupport::insertRow(row);
  }
  // With positionX left at 0 the piece lies at (0, 0), which the list takes as stored. A value
  // other than 0 also sets positionY to 5, so piece("floor", kFloorPiece, 4) stands at (4, 5) and
  // counts as placed. The row carries the current user's id, as the list shows that user's pieces.
  static void piece(const char* userId, int interiorId, int positionX = 0) {
    IUserMinivothInterior row {};
    row.userId = Work::MyUserWork::getUserId();
    row.minivothInteriorId = interiorId;
    row.positionX = positionX;
    row.positionY = positionX ? 5 : 0;
    std::snprintf(row.userMinivothInteriorId, sizeof row.userMinivothInteriorId, "%s", userId);
    testsupport::insertRow(row);
  }

  static CCScene* scene() { return CCDirector::sharedDirector()->getRunningScene(); }
  // Pieces must be inserted before this call, because createInteriorList builds the rows here.
  // ASSERT macros need a void function, so a failed load is reported with EXPECT and handed back
  // as null, and the calling test stops on its own ASSERT.
  List* open() {
    List* list = List::createFromCCB();
    EXPECT_NE(nullptr, list);
    if (!list) return nullptr;
    list->setDelegate(this);
    scene()->addChild(list);
    list->createInteriorList();
    return list;
  }
  // Finds a thumb as the table would show it: it asks the list for each table row's cell and looks
  // at the children tagged from 1 up to kThumbsPerRow. Hidden thumbs are skipped, since a row that
  // is not full has places without a piece. Tests look the thumb up again for each press instead
  // of keeping the pointer, as cells belong to the table.
  static Thumb* thumbOf(List* list, const std::string& userId) {
    for (int row = 0; row < list->getRowCount(); ++row) {
      CCTableViewCell* cell = list->tableCellAtIndex(list->getTable(), static_cast<unsigned>(row));
      for (int column = 0; cell && column < List::kThumbsPerRow; ++column) {
        auto* thumb = dynamic_cast<Thumb*>(cell->getChildByTag(1 + column));
        if (thumb && thumb->isVisible() && userId == thumb->getOwned().userMinivothInteriorId) return thumb;
      }
    }
    return nullptr;
  }
  // Reads the number from the list's data, not from a thumb. 0 means the piece is there but not
  // selected, and -1 means the list has no such piece, so a lost row cannot pass for an unselected
  // one.
  static int numberOf(List* list, const std::string& userId) {
    for (const Data::TVothInteriorSellInfo& row : list->getRows()) {
      if (userId == row.iUserMinivothInterior.userMinivothInteriorId) return row.selectNo;
    }
    return -1;
  }
  // A missing popup, button or image also gives false. For that reason the tests assert that the
  // popup is there before they expect its button to be disabled.
  static bool enabled(CCBPartsPopupMaster* popup, int type) {
    CCBPartsPopupButton* button = popup ? popup->getButton(type) : nullptr;
    return button && button->getButtonImage() && button->getButtonImage()->isEnabled();
  }
  static bool sellEnabled(List* list) {
    CCControlButton* button = list->getButtons() ? list->getButtons()->getButton(List::kButtonSell) : nullptr;
    return button && button->isEnabled();
  }

  void sellMinivothInterior() override { ++m_sales; }
  // The pieces are copied before endStockInterior, so what the test reads later does not depend on
  // how the list clears its own state. Calling it straight away plays a room that finishes at
  // once, with no frames in between.
  void stockMinivothInterior(CCBPartsVothInteriorSellList* list,
                             const std::vector<IUserMinivothInterior>& interiors) override {
    m_stocked = interiors;
    list->endStockInterior();
  }

  int m_sales { 0 };
  std::vector<IUserMinivothInterior> m_stocked;
};

// Seven pieces are owned, but "ghost" has no master row, which leaves six. The placed and the
// unsellable piece still count towards the six. getRows has one entry for each piece, while
// getRowCount gives table rows holding several thumbs. The possession count of 5 is a, b, c, d and
// "placed", the pieces that share the interior id of the first row.
TEST_F(VothInteriorSellListTest, RowsCountAndSelectionNumbersCloseTheGap) {
  for (const char* id : { "a", "b", "c", "d" }) piece(id, kFloorPiece);
  piece("placed", kFloorPiece, 4);
  piece("ns", kUnsellable);
  piece("ghost", 99);  // no master row: left out
  List* list = open();
  ASSERT_NE(nullptr, list);
  EXPECT_STREQ("6 / 1000", list->getCountLabel()->getString());
  EXPECT_EQ(6u, list->getRows().size());
  EXPECT_EQ(2, list->getRowCount());
  EXPECT_EQ(5, list->getRows()[0].possessionCount);
  EXPECT_FALSE(sellEnabled(list));

  // The presses number a, b and c as 1, 2 and 3. Pressing a again releases it and moves the later
  // ones down, so b goes from 2 to 1 and c from 3 to 2. The label check on c shows that the thumb
  // is redrawn too, not just the data.
  for (const char* id : { "a", "b", "c" }) list->pressInteriorSellThumb(thumbOf(list, id));
  EXPECT_EQ(3, list->getSelectCount());
  list->pressInteriorSellThumb(thumbOf(list, "a"));
  EXPECT_EQ(0, numberOf(list, "a"));
  EXPECT_EQ(1, numberOf(list, "b"));
  EXPECT_EQ(2, numberOf(list, "c"));
  EXPECT_STREQ("2", thumbOf(list, "c")->getNumberLabel()->getString());
  EXPECT_TRUE(sellEnabled(list));

  list->pressInteriorSellThumb(thumbOf(list, "placed"));
  list->pressInteriorSellThumb(thumbOf(list, "ns"));
  EXPECT_EQ(2, list->getSelectCount()) << "a placed or unsellable piece is not selected";

  CCControlButton* clear = list->getButtons()->getButton(List::kButtonClear);
  list->buttonClicked(clear);
  EXPECT_EQ(0, list->getSelectCount());
  EXPECT_FALSE(sellEnabled(list));
}

// The master rows from SetUp are present, but the user owns nothing, so the table must offer zero
// cells instead of one empty row.
TEST_F(VothInteriorSellListTest, NoPiecesGiveNoRows) {
  List* list = open();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(0, list->getRowCount());
  EXPECT_EQ(0u, list->numberOfCellsInTableView(list->getTable()));
  EXPECT_STREQ("0 / 1000", list->getCountLabel()->getString());
}

TEST_F(VothInteriorSellListTest, TheSaleSendsTheSelectionInRowOrderAndShowsTheCoins) {
  for (const char* id : { "a", "b", "c" }) piece(id, kFloorPiece);
  // The answer has to be registered before the sale is confirmed. Its figures tie up with the
  // popup text checked below: 120 coins afterwards less the 20 added gives the 100 shown as held
  // before.
  answerOk(Work::MiniVothWork::kApiInteriorSell, "\"addMiniCoin\":20,\"afterMiniCoin\":120");
  List* list = open();
  ASSERT_NE(nullptr, list);
  std::vector<std::string> rowOrder;
  // The order is read from the list instead of being taken from the order of insertion, so the
  // test holds however the list sorts its pieces.
  for (const Data::TVothInteriorSellInfo& row : list->getRows()) {
    rowOrder.push_back(row.iUserMinivothInterior.userMinivothInteriorId);
  }
  // Selected last row first: the request still follows the rows.
  list->pressInteriorSellThumb(thumbOf(list, rowOrder[2]));
  list->pressInteriorSellThumb(thumbOf(list, rowOrder[0]));
  list->buttonClicked(list->getButtons()->getButton(List::kButtonSell));
  ASSERT_NE(nullptr, popup(List::kPopupSell));
  // The sell button opens a confirmation and sends nothing the test relies on; the positive button
  // of that popup starts the request. The frames pumped after it let the request reach the
  // loopback server and the answer come back.
  list->pressedPopupPositiveButton(popup(List::kPopupSell));
  pump(3);
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiInteriorSell));
  auto* sent = body ? dynamic_cast<CCArray*>(body->objectForKey("sellUserMinivothInteriorIdList")) : nullptr;
  ASSERT_NE(nullptr, sent);
  ASSERT_EQ(2u, sent->count());
  EXPECT_STREQ(rowOrder[0].c_str(), static_cast<CCString*>(sent->objectAtIndex(0))->getCString());
  EXPECT_STREQ(rowOrder[2].c_str(), static_cast<CCString*>(sent->objectAtIndex(1))->getCString());
  EXPECT_EQ("現在の所持ミニコイン：100\n売却後の所持ミニコイン：120", popupText());
  EXPECT_EQ(1, m_sales);
  EXPECT_EQ(1u, list->getRows().size()) << "the sold pieces left";
  EXPECT_EQ(0, list->getSelectCount());
}

// A placed floor piece can be long-pressed and stocked; a placed landscape piece cannot.
TEST_F(VothInteriorSellListTest, APlacedPieceIsStockedThroughTheLongPressUnlessItIsOfPositionTypeOne) {
  piece("floor", kFloorPiece, 4);
  piece("land", kLandscapePiece, 2);
  piece("free", kFloorPiece);
  // The server's answer returns "floor" at (0, 0). That new position is what makes the thumb read
  // as no longer placed at the end of the test.
  answerOk(Work::MiniVothWork::kApiRoomEdit,
           "\"iuserMinivothInteriorList\":[{\"userId\":" + std::to_string(Work::MyUserWork::getUserId()) +
               ",\"userMinivothInteriorId\":\"floor\",\"minivothInteriorId\":1,\"positionX\":0,\"positionY\":0}]");
  List* list = open();
  ASSERT_NE(nullptr, list);

  list->longPressInteriorSellThumb(thumbOf(list, "free"));
  EXPECT_EQ(nullptr, popup(List::kPopupInfo)) << "a stored piece only shows its information";
  EXPECT_NE(nullptr, popup(0));

  list->longPressInteriorSellThumb(thumbOf(list, "land"));
  ASSERT_NE(nullptr, popup(List::kPopupInfo));
  EXPECT_FALSE(enabled(popup(List::kPopupInfo), PopupMasterTypes::kPositive)) << "片付ける disabled";
  // The popup is taken off by its tag so that the next lookup of kPopupInfo finds the one opened
  // for "floor" and not this one with its disabled button.
  scene()->removeChildByTag(List::kPopupInfo);

  list->longPressInteriorSellThumb(thumbOf(list, "floor"));
  ASSERT_NE(nullptr, popup(List::kPopupInfo));
  EXPECT_TRUE(enabled(popup(List::kPopupInfo), PopupMasterTypes::kPositive));
  // "free" has the same interior id as "floor" but is stored, so it must not appear among the
  // candidates.
  EXPECT_EQ(std::vector<std::string> { "floor" }, list->getStockCandidates());
  EXPECT_EQ(kFloorPiece, list->getLongPressedInteriorId());
  // Stocking takes two confirmations: the first positive press replaces nothing on the server and
  // leads to the stock popup, the second sends the room edit.
  list->pressedPopupPositiveButton(popup(List::kPopupInfo));
  ASSERT_NE(nullptr, popup(List::kPopupStock));
  list->pressedPopupPositiveButton(popup(List::kPopupStock));
  pump(3);
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiRoomEdit));
  auto* sent = body ? dynamic_cast<CCArray*>(body->objectForKey("minivothInteriorList")) : nullptr;
  ASSERT_NE(nullptr, sent);
  ASSERT_EQ(1u, sent->count());
  // The entry carries the new place of the piece, (0, 0), together with position type 3 from its
  // master row, while the delegate below still receives the old positionX of 4.
  auto* entry = dynamic_cast<CCDictionary*>(sent->objectAtIndex(0));
  ASSERT_NE(nullptr, entry);
  EXPECT_STREQ("floor", dynamic_cast<CCString*>(entry->objectForKey("userMinivothInteriorId"))->getCString());
  EXPECT_EQ(0, apitest::numberOf(entry, "positionX"));
  EXPECT_EQ(0, apitest::numberOf(entry, "positionY"));
  EXPECT_EQ(3, apitest::numberOf(entry, "interiorPositionType"));
  ASSERT_EQ(1u, m_stocked.size());
  EXPECT_EQ(4, m_stocked[0].positionX) << "the room hears where the piece stood";
  EXPECT_TRUE(list->getStockCandidates().empty());
  EXPECT_FALSE(thumbOf(list, "floor")->isPlaced()) << "the row was read again";
}

TEST_F(VothInteriorSellListTest, TheInteriorMenusSaleModeOpensTheList) {
  piece("a", kFloorPiece);
  LayoutNode menu(CCBPartsVothInteriorMenu::kLayout);
  menu.contentSize(320, 480).child(layouts::node("ccbNodeSelect_")).child(layouts::node("ccbNodeAddTarget_"));
  // The menu's layout gets an "in" and an "out" timeline of 0.1 seconds each, unlike the list's
  // layouts, which are written without any.
  LayoutBuilder().sequence("in", 0.1f).sequence("out", 0.1f).root(menu).writeTo(
      m_sandbox.bundle(), std::string(CCBPartsVothInteriorMenu::kLayout) + ".ccbi");
  CCBPartsVothInteriorMenu* shown = CCBPartsVothInteriorMenu::createFromCCB();
  ASSERT_NE(nullptr, shown);
  scene()->addChild(shown);
  // Clearing the recorder after the menu is built means the count below covers setMode alone; a
  // line naming the menu would show that the mode change logged something.
  engine::LogRecorder::getInstance()->clear();
  shown->setMode(CCBPartsVothInteriorMenu::kModeSell);
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("CCBPartsVothInteriorMenu"));
  EXPECT_EQ(CCBPartsVothInteriorMenu::kModeSell, shown->getMode());
  ASSERT_NE(nullptr, shown->getSellList());
  EXPECT_EQ(1u, shown->getSellList()->getRows().size());
  EXPECT_FALSE(shown->getSelectNode()->isVisible());
  // No frame is stepped between the press and the checks, so the back button must drop the list
  // and return to the select mode within the call.
  shown->pressFooterBackButton();
  EXPECT_EQ(nullptr, shown->getSellList());
  EXPECT_EQ(CCBPartsVothInteriorMenu::kModeSelect, shown->getMode());
}

}  // namespace
}  // namespace minivothtest
