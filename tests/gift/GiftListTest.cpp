// @file The gift box's list containers and cells over the development layouts, tapped through the
// touch simulator, with the pages coming from the loopback server.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GiftWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/cell/CCBPartsCellGiftReceiveList.h"
#include "Classes/ccb/parts/cell/CCBPartsCellGiftTop.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/container/CCBPartsContainerGiftPopup.h"
#include "Classes/ccb/parts/container/CCBPartsContainerGiftTabPopup.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/common/MConfig.h"
#include "data/master/minivoth/MMinivothCharacter.h"
#include "data/master/minivoth/MMinivothItem.h"
#include "data/user/IUserMinivothItem.h"
#include "data/work/CommonDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/layout/RetainPtr.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "tests/gift/GiftTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using Zorvik::CCB::Parts::Cell::CCBPartsCellGiftReceiveList;
using Zorvik::CCB::Parts::Cell::CCBPartsCellGiftTop;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;
using testsupport::LoopbackReply;
using testsupport::TouchSimulator;
using namespace gifttest;

// Gives each gift its own id, "d0", "d1" and so on, so that the rows stay distinct. Kind 10 is
// gold, which needs no item master row.
CCArray* dictionaries(int count) {
  CCArray* rows = CCArray::create();
  for (int i = 0; i < count; ++i) {
    IUserGift row = gift(("d" + std::to_string(i)).c_str(), 10, 0, 100);
    rows->addObject(Work::GiftWork::unopenedDictionary(row));
  }
  return rows;
}

// Sets the limit date as date and time, from which the cell shows only the day:
// 2024-06-01T00:00:00 becomes 2024/06/01.
CCDictionary* giftDictionary(int kind, int giftId, int count) {
  IUserGift row = gift("x", kind, giftId, count);
  std::snprintf(row.limitDate, sizeof row.limitDate, "%s", "2024-06-01T00:00:00");
  return Work::GiftWork::unopenedDictionary(row);
}

class GiftListTest : public GiftTest {
 protected:
  void TearDown() override {
    // The user defaults are shared by the whole process, so an order stored by one test would
    // reach the next. After this reset the order reads as 1 again.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(CCBPartsContainerGiftTabPopup::kSortKey, 0);
    GiftTest::TearDown();
  }
  template <class Container, class Loader>
  Container* openContainer() {
    // The container type names its layout and the loader type builds it. The cast gives null if
    // the layout's root is of another class, and the tests assert on that.
    auto* container = dynamic_cast<Container*>(Util::loadCustomParts(Container::kLayout, Loader::loader()));
    if (!container) return nullptr;
    scene()->addChild(container);
    testsupport::advanceFrames(1);
    return container;
  }
  CCBPartsContainerGiftTabPopup* openTabs() {
    return openContainer<CCBPartsContainerGiftTabPopup, CCBPartsContainerGiftTabPopupBuilderLoader>();
  }
  // The total is given apart from the gifts, so a page can claim more than it holds. Two gifts
  // with a total of 5, for example, make the "more" row appear.
  void replyPage(const std::vector<std::string>& gifts, int total) {
    m_server.setReply(pathOf(kUnopened), LoopbackReply::gzip(page(gifts, total)));
  }
  // Sends a real touch to the tab button. Other tests call tabClicked directly where the touch
  // itself is not the point.
  static void tapTab(CCBPartsContainerGiftTabPopup* container, int tab) {
    TouchSimulator().tap(container->getTabs()->getTabButton(tab));
  }
  // The table holds cells only for rows in view, so a row scrolled out of sight gives null, and so
  // does a row whose cell lacks the tagged part.
  static CCNode* rowPart(CCTableView* table, unsigned idx, int tag) {
    CCTableViewCell* cell = table->cellAtIndex(idx);
    return cell ? cell->getChildByTag(tag) : nullptr;
  }
  // Counts all requests since the test began, so each expected number includes those of the
  // earlier steps.
  size_t unopenedRequests() const { return m_server.requestsTo(pathOf(kUnopened)).size(); }
};

TEST_F(GiftListTest, AMoreRowFollowsWhileTheTotalIsNotLoaded) {
  auto* container = openContainer<CCBPartsContainerGiftPopup, CCBPartsContainerGiftPopupBuilderLoader>();
  ASSERT_NE(nullptr, container);
  CCTableView* table = container->getTableView();
  ASSERT_NE(nullptr, table);
  struct Case {
    int shown;
    int total;
    unsigned rows;
  };
  // 10 of 25 gives 10 + 1 = 11 rows, and 25 of 25 needs no extra row. An empty list shows no
  // "more" row either, even though the total says 25.
  for (const Case& c : { Case { 10, 25, 11 }, Case { 25, 25, 25 }, Case { 0, 25, 0 } }) {
    SCOPED_TRACE(testing::Message() << c.shown << " of " << c.total);
    container->setGiftDictionaries(dictionaries(c.shown));
    container->setTotalCount(c.total);
    container->reloadTable();
    EXPECT_EQ(c.rows, container->numberOfCellsInTableView(table));
    // Without rows there is no last one to measure, and c.rows - 1 would wrap round because the
    // type is unsigned.
    if (c.rows == 0) continue;
    EXPECT_EQ(CCSize(270, 110), container->tableCellSizeForIndex(table, 0));
    const bool more = c.rows > static_cast<unsigned>(c.shown);
    // The last row is 64 high when it is the "more" row and 110 when it is a gift, so the height
    // shows which kind the table put there.
    EXPECT_EQ(more ? 64.0f : 110.0f, container->tableCellSizeForIndex(table, c.rows - 1).height);
  }
}

TEST_F(GiftListTest, AMoreTapOnTheStudentsTabAsksForTheNextPageAndKeepsTheRowsInPlace) {
  // Stored before the container is built, which takes over the saved order and puts its name on
  // the sort button.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(CCBPartsContainerGiftTabPopup::kSortKey, 4);
  CCBPartsContainerGiftTabPopup* container = openTabs();
  ASSERT_NE(nullptr, container);
  EXPECT_EQ(4, container->getSortOrder());
  EXPECT_STREQ("レアリティ低い順", container->getSortButton()->getTitleForState(CCControlStateNormal)->getCString());

  std::vector<std::string> students;
  for (int i = 0; i < 4; ++i) students.push_back(giftJson("s" + std::to_string(i), 2, 300 + i, 1));
  // Four of six gifts arrive, which leaves two for the second page.
  replyPage(students, 6);
  tapTab(container, CCBPartsContainerGiftTabPopup::kTabStudents);
  answer();
  ASSERT_EQ(1u, unopenedRequests());
  EXPECT_EQ(3.0, apitest::numberOf(bodyOf(pathOf(kUnopened)), "giftTabGroupType"));
  EXPECT_EQ(4.0, apitest::numberOf(bodyOf(pathOf(kUnopened)), "giftSortOrderType"));
  EXPECT_TRUE(container->getSortButton()->isVisible());
  EXPECT_EQ(CCBPartsContainerGiftTabPopup::kTabStudents, container->getShownTab());
  CCTableView* table = container->getTableView();
  // Four gifts and the "more" row.
  ASSERT_EQ(5u, container->numberOfCellsInTableView(table));
  // The sort button is shown on this tab, and the table gives up 35 points for it: 215 here
  // against 250 on the tab without the button.
  EXPECT_EQ(215.0f, table->getViewSize().height);
  const Data::GameDataManager::GiftListGameData state = Data::GameDataManager::sharedManager()->getGiftListGameData();
  EXPECT_EQ(3, state.giftTabGroupType);
  EXPECT_EQ(4, state.giftSortOrderType);

  // Without an owner the "more" row does nothing. The list is scrolled to its end first.
  table->setContentOffset(CCPoint(0, 0));
  testsupport::advanceFrames(1);
  CCNode* more = rowPart(table, 4, CCBPartsContainerGiftPopup::kMoreCellTag);
  ASSERT_NE(nullptr, more);
  TouchSimulator().tap(more);
  EXPECT_EQ(1u, unopenedRequests());

  // Any popup as the owner lets the "more" row through.
  engine::RetainPtr<CCBPartsPopupMaster> owner(
      PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, nullptr));
  ASSERT_NE(nullptr, owner.get());
  // The popup is in no scene, so the RetainPtr above is what keeps it alive while the container
  // refers to it.
  container->setOwnerPopup(owner.get());
  // Row 3 is the last gift before the "more" row, so it is on screen both before and after the new
  // page arrives.
  CCNode* last = rowPart(table, 3, CCBPartsContainerGiftPopup::kGiftCellTag);
  ASSERT_NE(nullptr, last);
  // Taken in world coordinates, because the position inside the content changes when rows are
  // added beneath it. With rows of 110 and a "more" row of 64, the space under row 3 grows from 64
  // to 220, so the offset has to drop by 156 to hold it still.
  const CCPoint before = TouchSimulator::worldCenterOf(last);
  replyPage({ giftJson("s4", 2, 304, 1), giftJson("s5", 2, 305, 1) }, 6);
  more = rowPart(table, 4, CCBPartsContainerGiftPopup::kMoreCellTag);
  ASSERT_NE(nullptr, more);
  TouchSimulator().tap(more);
  answer();
  ASSERT_EQ(2u, unopenedRequests());
  CCDictionary* next = bodyOf(pathOf(kUnopened), 1);
  // The offset is the number of gifts already loaded, so the second page starts at the fifth gift.
  // Tab and order are repeated so that it continues the same list.
  EXPECT_EQ(4.0, apitest::numberOf(next, "offset"));
  EXPECT_EQ(3.0, apitest::numberOf(next, "giftTabGroupType"));
  EXPECT_EQ(4.0, apitest::numberOf(next, "giftSortOrderType"));
  EXPECT_EQ(6u, container->numberOfCellsInTableView(table)) << "all six loaded: no more row";
  // Looked up again by index, since the reload may have given the row a different cell.
  CCNode* seen = rowPart(table, 3, CCBPartsContainerGiftPopup::kGiftCellTag);
  ASSERT_NE(nullptr, seen);
  EXPECT_EQ(before.y, TouchSimulator::worldCenterOf(seen).y) << "the rows seen stay where they were";

  // Another tab starts at the top.
  replyPage(goldGifts(0, 3), 3);
  tapTab(container, CCBPartsContainerGiftTabPopup::kTabOther);
  answer();
  EXPECT_EQ(2.0, apitest::numberOf(bodyOf(pathOf(kUnopened), 2), "giftTabGroupType"));
  EXPECT_FALSE(container->getSortButton()->isVisible());
  EXPECT_EQ(250.0f, table->getViewSize().height);
  // The smallest offset shows the top of the list. Three rows of 110 in a view of 250 give 250 -
  // 330 = -80.
  EXPECT_EQ(table->minContainerOffset().y, table->getContentOffset().y);
  EXPECT_EQ(2, Data::GameDataManager::sharedManager()->getGiftListGameData().giftTabGroupType);
}

TEST_F(GiftListTest, TabTapsWaitWhileTheSortPickerIsOpenAndTheChosenOrderPersists) {
  // Read before any container exists, to show that the default comes from the stored setting
  // itself.
  EXPECT_EQ(1, CCBPartsContainerGiftTabPopup::storedSortOrder()) << "absent reads 1";
  CCBPartsContainerGiftTabPopup* container = openTabs();
  ASSERT_NE(nullptr, container);
  EXPECT_EQ(1, container->getSortOrder());

  container->pressedSort(nullptr, CCControlEventTouchUpInside);
  ASSERT_TRUE(container->isPickerOpen());
  // The conditional turns a picker node without children into null, so this check fails if the
  // picker opened empty.
  ASSERT_NE(nullptr, container->getPickerNode()->getChildrenCount() ? container->getPickerNode() : nullptr);
  // A reply is ready before the click, so the missing request below can only mean that the click
  // was ignored.
  replyPage(goldGifts(0, 1), 1);
  container->tabClicked(CCBPartsThreeTabs::kTabThird);
  answer();
  EXPECT_EQ(0u, unopenedRequests()) << "ignored while the picker is open";

  container->pickerPressedCancel(nullptr);
  EXPECT_FALSE(container->isPickerOpen());
  // The same click as before goes through once the picker is closed. Cancelling sends no request
  // itself, so the count becomes 1.
  container->tabClicked(CCBPartsThreeTabs::kTabThird);
  answer();
  EXPECT_EQ(1u, unopenedRequests());

  container->pressedSort(nullptr, CCControlEventTouchUpInside);
  // The picker reports a row index counted from 0, while the sort orders count from 1: index 5
  // becomes order 6.
  container->pickerClose(CCString::create("SRのみ"), 5);
  answer();
  EXPECT_FALSE(container->isPickerOpen());
  EXPECT_EQ(6, container->getSortOrder());
  EXPECT_EQ(6, CCUserDefault::sharedUserDefault()->getIntegerForKey(CCBPartsContainerGiftTabPopup::kSortKey));
  EXPECT_EQ(6, CCBPartsContainerGiftTabPopup::storedSortOrder());
  EXPECT_STREQ("SRのみ", container->getSortButton()->getTitleForState(CCControlStateNormal)->getCString());
  ASSERT_EQ(2u, unopenedRequests());
  EXPECT_EQ(6.0, apitest::numberOf(bodyOf(pathOf(kUnopened), 1), "giftSortOrderType"));
  // A new order invalidates the rows loaded so far, so the list is asked for again from its
  // beginning.
  EXPECT_EQ(0.0, apitest::numberOf(bodyOf(pathOf(kUnopened), 1), "offset"));
}

TEST_F(GiftListTest, AFirstPageAfterAFailedMoreReplacesTheList) {
  CCBPartsContainerGiftTabPopup* container = openTabs();
  ASSERT_NE(nullptr, container);
  // Held for the whole test, as the popup is not added to a scene and the container needs an owner
  // before it follows the "more" row.
  engine::RetainPtr<CCBPartsPopupMaster> owner(
      PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, nullptr));
  container->setOwnerPopup(owner.get());
  replyPage(goldGifts(0, 2), 5);
  container->tabClicked(CCBPartsThreeTabs::kTabFirst);
  answer();
  // Two gifts of five loaded, plus the "more" row.
  ASSERT_EQ(3u, container->numberOfCellsInTableView(container->getTableView()));
  m_server.setReply(pathOf(kUnopened), LoopbackReply::error(500));
  // Gifts 0 and 1 are loaded, so index 2 is the "more" row. A bare cell with that index is passed
  // to the handler directly, which spares the scrolling and the touch.
  CCTableViewCell* more = CCTableViewCell::create();
  more->setIdx(2);
  container->tableCellTouched(container->getTableView(), more);
  answer();
  // The failed request must leave the two loaded gifts alone.
  EXPECT_EQ(2u, container->getGiftDictionaries()->count());
  replyPage(goldGifts(10, 1), 1);
  container->tabClicked(CCBPartsThreeTabs::kTabThird);
  answer();
  // The failed "more" must not leave its append mode behind: if it did, the next first page would
  // give 2 + 1 = 3 gifts instead of 1.
  EXPECT_EQ(1u, container->getGiftDictionaries()->count()) << "replaced, not appended";
}

TEST_F(GiftListTest, AnEmptyAnswerShowsTheNoRowText) {
  CCBPartsContainerGiftTabPopup* container = openTabs();
  ASSERT_NE(nullptr, container);
  replyPage({}, 0);
  container->tabClicked(CCBPartsThreeTabs::kTabSecond);
  answer();
  ASSERT_NE(nullptr, container->getNoRowLabel());
  EXPECT_TRUE(container->getNoRowLabel()->isVisible());
  EXPECT_STREQ("受け取り可能な生徒がいません。", container->getNoRowLabel()->getString());
  // The same container then gets a page with a gift, because the text has to disappear again and
  // not only appear.
  replyPage(goldGifts(0, 1), 1);
  container->tabClicked(CCBPartsThreeTabs::kTabFirst);
  answer();
  EXPECT_FALSE(container->getNoRowLabel()->isVisible());
}

TEST_F(GiftListTest, TheGiftCellShowsTheOverLimitNoticeInsteadOfTheButton) {
  setItem(7, 5, 3);  // room 2
  setItem(8, 5, 2);  // room 3
  // With a limit of 2 mini-room items and one held below, there is room for one more: a gift of
  // one can be opened, a gift of two is over the limit.
  MConfig limit {};
  std::snprintf(limit.configKeyType, sizeof limit.configKeyType, "%s", "MINIVOTH_ITEM_MAX_COUNT");
  std::snprintf(limit.value, sizeof limit.value, "%s", "2");
  Data::CommonDataWork::setMConfig(limit);
  testsupport::createMasterTable<MMinivothItem>();
  MMinivothItem mini {};
  mini.minivothItemId = 4;
  std::snprintf(mini.name, sizeof mini.name, "%s", "ランプ");
  testsupport::insertRow(mini);
  IUserMinivothItem held {};
  std::snprintf(held.userMinivothItemId, sizeof held.userMinivothItemId, "%s", "h1");
  held.userId = kPlayer;
  held.minivothItemId = 4;
  Data::MiniVothDataWork().setIUserMinivothItem(held);

  CCBPartsCellGiftTop* cell = CCBPartsCellGiftTop::createFromCCB();
  ASSERT_NE(nullptr, cell);
  struct Case {
    int kind;
    int giftId;
    int count;
    bool button;
    const char* title;
    const char* name;
  };
  // Item 7 has room for 2, so 3 are too many, while the same count of item 8 just fits its room of
  // 3. The name gets its "× n" only from a count of 2 on, and frame and gold gifts have wordings
  // of their own.
  const Case cases[] = {
    { 1, 7, 3, false, "開封する", "item 7 × 3" },
    { 1, 8, 3, true, "開封する", "item 8 × 3" },
    { 1, 8, 1, true, "開封する", "item 8" },
    { 60, 0, 2, true, "拡張する", "寮枠拡張+2枠" },
    { 10, 0, 500, true, "開封する", "ゴールド 500G" },
    { 99, 0, 5, true, "開封する", "ゴールド 5G" },
    { 92, 4, 1, true, "開封する", "ランプ" },
    { 92, 4, 2, false, "開封する", "ランプ × 2" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " count " << c.count);
    // One cell is reused for all gifts, as a table does with its cells. The order switches between
    // over and not over the limit, so a state left from the previous gift would be noticed.
    cell->setData(giftDictionary(c.kind, c.giftId, c.count));
    EXPECT_EQ(c.button, cell->getOpenButton()->isVisible());
    EXPECT_EQ(c.button, cell->getOpenButton()->isEnabled());
    // Button and notice exclude each other: exactly one of them is visible for each gift.
    EXPECT_EQ(!c.button, cell->getOverLabel()->isVisible());
    EXPECT_STREQ(c.title, cell->getOpenButton()->getTitleForState(CCControlStateNormal)->getCString());
    EXPECT_STREQ(c.name, cell->getNameLabel()->getString());
    EXPECT_STREQ("受取期限 2024/06/01", cell->getLimitLabel()->getString());
  }
  // The last case left the notice showing, so this also proves that the call hides the notice and
  // not just the button.
  cell->setButtonVisible(false);
  EXPECT_FALSE(cell->getOpenButton()->isVisible());
  EXPECT_FALSE(cell->getOverLabel()->isVisible());
}

TEST_F(GiftListTest, TheReceivedCellNamesEveryCountAndHidesTheButtonWithoutATarget) {
  setItem(7, 5, -1);
  testsupport::createMasterTable<MMinivothCharacter>();
  MMinivothCharacter character {};
  character.minivothCharacterId = 9;
  std::snprintf(character.name, sizeof character.name, "%s", "ミニ");
  testsupport::insertRow(character);
  CCBPartsCellGiftReceiveList* cell = CCBPartsCellGiftReceiveList::createFromCCB();
  ASSERT_NE(nullptr, cell);
  struct Case {
    int kind;
    int giftId;
    int count;
    const char* name;
    const char* button;  // null: hidden
  };
  // Unlike the gift cell, this one writes the count even when it is 1. Gifts without a place to go
  // to, such as raid points and coins, have no button.
  const Case cases[] = {
    { 1, 7, 1, "item 7 × 1", "アイテムへ" },
    { 10, 0, 300, "ゴールド 300G", "購買部へ" },
    { 20, 0, 5, "レイド討伐貢献pt 5Pt", nullptr },
    { 11, 0, 2, "コイン 2C", nullptr },
    // The go-to button of mini-room gifts waits for the end of the mini-room tutorial.
    { 91, 9, 1, "ミニ × 1", nullptr },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    CCDictionary* data = giftDictionary(c.kind, c.giftId, c.count);
    cell->setGiftData(data);
    EXPECT_STREQ(c.name, cell->getGiftName()->getString());
    EXPECT_EQ(c.button != nullptr, cell->getTransitionButton()->isVisible());
    EXPECT_EQ(c.button != nullptr, cell->getTransitionButton()->isEnabled());
    // The title is compared only where a button is expected, since a hidden button has no expected
    // text.
    if (c.button) {
      EXPECT_STREQ(c.button, cell->getTransitionButton()->getTitleForState(CCControlStateNormal)->getCString());
    }
  }
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey,
                                                       Work::VothTutorialWork::kProgressComplete);
  // The cell decides about the button while it takes the data, so the gift is set again after the
  // progress has changed.
  cell->setGiftData(giftDictionary(91, 9, 1));
  EXPECT_TRUE(cell->getTransitionButton()->isVisible());
  // The fixture's TearDown resets the sort order, not this key, so the test puts the progress back
  // itself for those that follow.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
}

}  // namespace
