// @file The popup list: row counts and the load-more row, sizes, generic rows and reuse, touches, reloads, no data.
#include <map>
#include <string>

#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupContainer.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace popupstest {
namespace {

using Table = CCBPartsListPopupTableView;

// Entry touches and load-more touches go into separate lists, so a touch reported through the
// wrong callback shows up as an extra index in one and a gap in the other.
class Recorder : public CCBPartsPopupMasterTableViewDelegate {
 public:
  void tableCellTouched(CCTableView*, CCTableViewCell* cell) override { touched.push_back(cell->getIdx()); }
  void moreLoadCellTouched(CCTableView*, CCTableViewCell* cell) override { moreLoad.push_back(cell->getIdx()); }
  std::vector<unsigned int> touched;
  std::vector<unsigned int> moreLoad;
};

CCDictionary* entry(const std::string& name) {
  CCDictionary* data = CCDictionary::create();
  data->setObject(CCString::create(name), "name");
  return data;
}

// Numbering starts at from, so a second page continues the first: entries(10, 10) gives "entry 10"
// to "entry 19".
CCArray* entries(int from, int count) {
  CCArray* list = CCArray::create();
  for (int i = from; i < from + count; ++i) list->addObject(entry("entry " + std::to_string(i)));
  return list;
}

class PopupTableViewTest : public PopupsTest {
 protected:
  // Both layouts have to exist before a list is filled: the cell for its generic rows, the
  // container for the panel of an empty list.
  void SetUp() override {
    PopupsTest::SetUp();
    writeLayout("CCBPartsPopupCell", layouts::popupCell());
    writeLayout("CCBPartsPopupContainer", layouts::popupContainer(240));
  }

  // A 270 × 320 list on the scene at (25, 100): five rows of 64 points in view.
  Table* addList(int kind, CCArray* data, int total = 0, bool pagedMore = false) {
    Table* list = Table::create();
    list->setContentSize(CCSize(270, 320));
    list->setPosition(CCPoint(25, 100));
    list->setDelegate(&m_recorder);
    list->setNoDataText("ありません");
    list->setTotalCount(total);
    list->setPagedMore(pagedMore);
    scene()->addChild(list);
    // Comes last because it fills the table: delegate, total, paging and the no-data text must be
    // in place by then. The cast lets tests keep the kinds as plain numbers in their tables.
    list->setTableData(data, static_cast<Table::TableCellType>(kind));
    return list;
  }

  // Gives "(none)" for a missing row or one without cell content, so a failed check prints a
  // readable difference and does not crash.
  static std::string nameShown(CCTableViewCell* row) {
    auto* cell = row ? dynamic_cast<CCBPartsPopupCell*>(row->getChildByTag(Table::kContentTag)) : nullptr;
    return cell ? cell->getNameLabel()->getString() : "(none)";
  }
  // Measured in world space, so that a changed scroll offset and a moved row are seen together.
  // The tests compare one row with itself before and after a reload.
  static float topOnScreen(CCTableViewCell* row) {
    return row->convertToWorldSpace(CCPoint(0, row->getContentSize().height)).y;
  }

  // The middle of a row on the screen (rows have no size of their own).
  static CCPoint rowCentre(CCTableViewCell* row) { return row->convertToWorldSpace(CCPoint(135, 32)); }

  Recorder m_recorder;
};

TEST_F(PopupTableViewTest, ALoadMoreRowFollowsAFullPageOrAnIncompleteTotal) {
  struct Case {
    int entries, total;
    bool pagedMore;
    int kind;
    unsigned int rows;
  };
  // With paging, kind 4 counts pages of 10 (10 and 20 entries get the extra row, 9 do not) and
  // kind 11 pages of 5 (5 and 10 do, 7 do not). An empty list gets none. Without paging the total
  // decides: 10 of 25 and 3 of 25 get the row, 25 of 25 does not.
  const Case cases[] = {
    { 10, 0, true, 4, 11 },  { 9, 0, true, 4, 9 },    { 20, 0, true, 4, 21 },  { 10, 0, false, 4, 10 },
    { 0, 0, true, 4, 0 },    { 5, 0, true, 11, 6 },   { 7, 0, true, 11, 7 },   { 10, 0, true, 11, 11 },
    { 10, 25, false, 4, 11 }, { 25, 25, false, 4, 25 }, { 3, 25, false, 22, 4 },
  };
  for (const Case& c : cases) {
    Table* list = addList(c.kind, entries(0, c.entries), c.total, c.pagedMore);
    EXPECT_EQ(c.rows, list->numberOfCellsInTableView(list->getTableView()))
        << c.entries << " entries, total " << c.total << ", paged " << c.pagedMore << ", kind " << c.kind;
    // Taken off the scene so that the lists of the different cases do not pile up.
    list->removeFromParent();
  }
}

TEST_F(PopupTableViewTest, RowSizesFollowTheKindAndTheProductType) {
  // The type is stored as text, and beginnerFlg is absent, not "0", when it is unset.
  auto product = [](int type, bool beginner) {
    CCDictionary* data = CCDictionary::create();
    data->setObject(CCString::createWithFormat("%d", type), "productType");
    if (beginner) data->setObject(CCString::create("1"), "beginnerFlg");
    return data;
  };
  // Fixes the banner's extra height at 33, so the beginner row below has a known size: 100 + 33 +
  // 10 = 143.
  Table::setSaleBannerBonusHeight([] { return 33.0f; });
  const std::map<int, float> heights = {
    { 1, 110 }, { 2, 110 }, { 3, 60 }, { 4, 64 }, { 5, 64 }, { 29, 64 }, { 6, 84 }, { 16, 84 }, { 10, 118 },
    { 11, 118 }, { 12, 57 }, { 13, 60 }, { 21, 60 }, { 17, 64 }, { 19, 60 }, { 22, 50 }, { 24, 64 }, { 25, 84 },
    { 27, 84 }, { 28, 75 }, { 1002, 50 },
  };
  for (const auto& [kind, height] : heights) EXPECT_EQ(CCSize(270, height), Table::rowSize(kind, nullptr)) << kind;
  // A kind without a size of its own gives CCSizeZero.
  for (int kind : { 0, 30, 1001, -1 }) EXPECT_EQ(CCSizeZero, Table::rowSize(kind, nullptr)) << kind;

  // Kind 23 is the one whose height depends on the entry: types 0 and 6 give 64, types 2 and 4
  // give 85, and the beginner flag on type 4 replaces that with the banner height.
  EXPECT_EQ(CCSize(270, 64), Table::rowSize(23, product(0, false)));
  EXPECT_EQ(CCSize(270, 85), Table::rowSize(23, product(2, false)));
  EXPECT_EQ(CCSize(270, 85), Table::rowSize(23, product(4, false)));
  EXPECT_EQ(CCSize(270, 100 + 33 + 10), Table::rowSize(23, product(4, true)));
  EXPECT_EQ(CCSize(270, 64), Table::rowSize(23, product(6, false)));
}

TEST_F(PopupTableViewTest, GenericRowsShowTheirEntriesAndAreRefilledWhenReused) {
  // Thirty rows of 64 points are 1920 high in a view of 320, so most entries have no row until the
  // list is scrolled.
  Table* list = addList(4, entries(0, 30));
  CCTableView* table = list->getTableView();
  ASSERT_NE(nullptr, table);
  EXPECT_EQ(Table::kTableViewTag, table->getTag());
  EXPECT_EQ(table, list->getChildByTag(Table::kTableViewTag));
  EXPECT_EQ("entry 0", nameShown(table->cellAtIndex(0)));
  // Kept only to compare addresses: finding the same node under a later row proves that the
  // content was reused.
  CCNode* firstContent = table->cellAtIndex(0)->getChildByTag(Table::kContentTag);

  // Scrolled to the end, the rows that left are reused for the last entries.
  table->setContentOffset(CCPointZero);
  for (unsigned int idx : { 25u, 29u }) EXPECT_EQ("entry " + std::to_string(idx), nameShown(table->cellAtIndex(idx)));
  bool reused = false;
  // The search starts one row above the five in view, since a row at the edge may still be alive.
  // cellAtIndex may also give null, hence the check of row.
  for (unsigned int idx = 24; idx < 30; ++idx) {
    CCTableViewCell* row = table->cellAtIndex(idx);
    reused |= row && row->getChildByTag(Table::kContentTag) == firstContent;
  }
  EXPECT_TRUE(reused) << "the content of a reused row is filled again, not made anew";
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(PopupTableViewTest, KindsWithoutContentGiveEmptyRowsAndReplacedContentsAreUsed) {
  Table* notices = addList(22, entries(0, 3));
  // The row must exist before its children are counted: a kind without content still takes its
  // place in the table.
  ASSERT_NE(nullptr, notices->getTableView()->cellAtIndex(0));
  EXPECT_EQ(0u, notices->getTableView()->cellAtIndex(0)->getChildrenCount()) << "notice rows come with their feature";
  notices->removeFromParent();

  // A quest item row: placed at (table width / 2, row height / 2 - 2), built anew on every reload.
  std::vector<Table*> builtFor;
  // The first function makes the content and receives the list it is for; the second receives a
  // content and an entry. The list is noted so that the test can prove the right one was passed.
  Table::setRowContent(19, { [&](Table* table, CCObject*) {
                              builtFor.push_back(table);
                              return CCNode::create();
                            },
                             [](CCNode*, CCObject*) { return true; } });
  Table* quest = addList(19, entries(0, 2));
  CCNode* content = quest->getTableView()->cellAtIndex(0)->getChildByTag(Table::kContentTag);
  ASSERT_NE(nullptr, content);
  // The table is 270 wide and the row 60 high: 270 / 2 = 135 and 60 / 2 - 2 = 28.
  EXPECT_EQ(CCPoint(135, 28), content->getPosition());
  EXPECT_EQ(CCPoint(0, 0.5f), content->getAnchorPoint());
  EXPECT_EQ(quest, builtFor.front()) << "the content part can reach the list's delegate";
  quest->reloadTable();
  EXPECT_NE(content, quest->getTableView()->cellAtIndex(0)->getChildByTag(Table::kContentTag));

  // Gold-limit rows carry their content at tag 102.
  Table::setRowContent(23, { [](Table*, CCObject*) { return CCNode::create(); }, nullptr });
  // Two products of the same kind, types 0 and 5. Only the second has its content under the
  // gold-limit tag, so code that looks a content up must know the product type.
  CCArray* products = CCArray::create();
  for (const char* type : { "0", "5" }) {
    CCDictionary* data = CCDictionary::create();
    data->setObject(CCString::create(type), "productType");
    products->addObject(data);
  }
  Table* store = addList(23, products);
  EXPECT_NE(nullptr, store->getTableView()->cellAtIndex(0)->getChildByTag(Table::kContentTag));
  EXPECT_NE(nullptr, store->getTableView()->cellAtIndex(1)->getChildByTag(Table::kGoldLimitContentTag));
}

TEST_F(PopupTableViewTest, TheLoadMoreRowAsksForMoreSilentlyAndEntryRowsTapAndReport) {
  // A bare node replaces the load-more part, so exactly one child is expected in that row.
  Table::setMoreLoadContent([] { return CCNode::create(); });
  // 10 of 25 entries are loaded, which puts the load-more row at index 10.
  Table* list = addList(4, entries(0, 10), 25);
  CCTableView* table = list->getTableView();
  ASSERT_EQ(11u, list->numberOfCellsInTableView(table));
  testsupport::TouchSimulator finger;

  finger.tap(rowCentre(table->cellAtIndex(1)));
  EXPECT_EQ(std::vector<unsigned int> { 1 }, m_recorder.touched);
  EXPECT_EQ(std::vector<std::string> { "se_1000.mp3" }, effects());

  clearEffects();
  // An offset of 0 brings the end of the list into view; the last row has no cell, and cannot be
  // tapped, before that.
  table->setContentOffset(CCPointZero);
  CCTableViewCell* last = table->cellAtIndex(10);
  ASSERT_NE(nullptr, last);
  EXPECT_EQ(Table::kMoreLoadTag, last->getTag());
  EXPECT_EQ(1u, last->getChildrenCount()) << "the load-more part";
  finger.tap(rowCentre(last));
  EXPECT_EQ(std::vector<unsigned int> { 10 }, m_recorder.moreLoad);
  // Unchanged since the tap on row 1, so the load-more touch was not reported as an entry as well.
  EXPECT_EQ(std::vector<unsigned int> { 1 }, m_recorder.touched);
  EXPECT_TRUE(effects().empty());

  // Without a delegate nothing answers and nothing sounds.
  list->setDelegate(nullptr);
  finger.tap(rowCentre(table->cellAtIndex(9)));
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(std::vector<unsigned int> { 1 }, m_recorder.touched);
}

TEST_F(PopupTableViewTest, OnlyPurchasableProductRowsReactToTouches) {
  Table::setRowContent(23, { [](Table*, CCObject*) { return CCNode::create(); }, nullptr });
  CCArray* products = CCArray::create();
  // Type and index are the same number here, so the indexes recorded below can be read as the
  // types that react: 0, 1 and 3.
  for (int type = 0; type <= 6; ++type) {
    CCDictionary* data = CCDictionary::create();
    data->setObject(CCString::createWithFormat("%d", type), "productType");
    products->addObject(data);
  }
  Table* list = addList(23, products);
  for (unsigned int idx = 0; idx < 7; ++idx) {
    // The handler is called with bare cells that carry only an index, which reaches the rows
    // outside the view without scrolling.
    CCTableViewCell* row = CCTableViewCell::create();
    row->setIdx(idx);
    list->tableCellTouched(list->getTableView(), row);
  }
  EXPECT_EQ((std::vector<unsigned int> { 0, 1, 3 }), m_recorder.touched);
  // One sound for each of the three reported touches; the four refused rows stay silent.
  EXPECT_EQ(3u, effects().size());
}

TEST_F(PopupTableViewTest, AppendedEntriesLeaveTheVisibleRowsInPlace) {
  CCArray* data = entries(0, 10);
  Table* list = addList(4, data, 0, true);
  CCTableView* table = list->getTableView();
  // Moves the content up by three rows, 192 points, which brings row 3 to the top of the view.
  table->setContentOffset(CCPoint(0, table->getContentOffset().y + 3 * 64));
  const float rowThreeTop = topOnScreen(table->cellAtIndex(3));

  data->addObjectsFromArray(entries(10, 10));
  list->setTableData(data, Table::kTableCellPopup);
  // Twenty entries are two full pages, so the load-more row is still there as the twenty-first.
  EXPECT_EQ(21u, list->numberOfCellsInTableView(table));
  ASSERT_NE(nullptr, table->cellAtIndex(3));
  // The content is measured from its lower end and has grown from 11 to 21 rows. With the old
  // offset row 3 would jump up by 10 × 64 = 640 points, so the reload has to correct the offset.
  EXPECT_FLOAT_EQ(rowThreeTop, topOnScreen(table->cellAtIndex(3)));
  EXPECT_EQ("entry 3", nameShown(table->cellAtIndex(3)));

  // Handing the list its own entries again keeps them.
  list->setTableData(list->getEntries(), Table::kTableCellPopup);
  // The array passed in is the list's own. Clearing that array before reading from the argument
  // would leave 0 entries.
  EXPECT_EQ(20u, list->getEntries()->count());
}

TEST_F(PopupTableViewTest, AnEmptyListShowsTheNoDataPanelUntilEntriesCome) {
  Table* list = addList(4, CCArray::create());
  // The panel is found by its tag, a direct child of the list and not a row of the table.
  auto* panel = dynamic_cast<CCBPartsPopupContainer*>(list->getChildByTag(Table::kNoDataTag));
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(CCRect(0, 0, 270, 320), panel->boundingBox()) << "centred over the list, of its size";
  CCLabelTTF* text = panel->getCenterText();
  EXPECT_STREQ("ありません", text->getString());
  EXPECT_EQ(ccc3(54, 50, 41), text->getColor());
  EXPECT_EQ(kCCTextAlignmentCenter, text->getHorizontalAlignment());
  EXPECT_EQ(kCCVerticalTextAlignmentCenter, text->getVerticalAlignment());

  list->setNoDataText("まだありません");
  // The new text is set first and the reload passes it on to the panel that is already there.
  list->reloadTable();
  EXPECT_EQ(panel, list->getChildByTag(Table::kNoDataTag)) << "the panel is kept and given the new text";
  EXPECT_STREQ("まだありません", panel->getCenterText()->getString());

  list->setTableData(entries(0, 2), Table::kTableCellPopup);
  // The first entries have to take the panel away, or it would go on covering the rows.
  EXPECT_EQ(nullptr, list->getChildByTag(Table::kNoDataTag));
  EXPECT_EQ("entry 1", nameShown(list->getTableView()->cellAtIndex(1)));
}

}  // namespace
}  // namespace popupstest
