// @file Tests of the character list: its rows and count, in-deck characters, the display button, the sort picker, and the confirmation that opens only while the list stays.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaList.h"

#include <cstring>
#include <vector>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaListContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaThumb.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "engine/base/CCString.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/minivoth/VothCharaListTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using List = CCBPartsVothCharaList;
using Grid = CCBPartsVothCharaListContainer;
using Thumb = CCBPartsVothCharaThumb;

// Opens the character list in a scene and works it through simulated taps and direct calls to its
// handlers. Player and master rows must exist before open(), because the list takes its characters
// from them as it is built. Results are read from three places: the table's cells for what is
// drawn, the container's list for the order, and the scene's children for the confirmation popup.
// The fixture is also the list's delegate and records the names of finished timelines.
class VothCharaListTest : public RoomPartsTest, public CCBPartsVothCharaListDelegate {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    writeCharaListLayouts(m_files->bundle());
  }
  void TearDown() override {
    // The holder callback belongs to the class and not to one list, and a test's callback captures
    // a node of its own scene. It is cleared before the base class tears down, so no later test
    // can reach that node.
    List::setPickerHolder(nullptr);
    RoomPartsTest::TearDown();
  }

  void endDeckSaveSuccessCharaList() override {}
  void changeDeckNo(int /*deckNo*/) override {}
  void addDeckNo(int /*deckNo*/) override {}
  void endCharaAnim(const char* name) override { m_timelines.push_back(name); }

  List* open() {
    List* list = List::createFromCCB();
    EXPECT_NE(nullptr, list);
    if (!list) return nullptr;
    list->setDelegate(this);
    m_scene->addChild(list);
    testsupport::advanceFrames(1);
    return list;
  }
  // Characters 1 to count at levels 8, 5, 2, 9, 6, ...; `extraMasters` master rows the player lacks.
  static void owned(int count, int extraMasters = 0) {
    // The step of 7 modulo 10 gives ten different levels before it repeats, so up to ten
    // characters have no ties when sorted by level. For i = 4, 28 % 10 + 1 = 9.
    for (int i = 1; i <= count; ++i) character(i, 1, 0, 0, 0, (i * 7) % 10 + 1);
    for (int i = 0; i < extraMasters; ++i) {
      MMinivothCharacter master;
      // Ids from 100 upward stay clear of the player's characters, which count from 1.
      master.minivothCharacterId = 100 + i;
      testsupport::insertRow(master);
    }
  }
  // The thumbnails in a row carry their column, 0 to 3, as their tag. The result is null when the
  // table has no cell loaded for the row, so callers check it first.
  static Thumb* thumbOf(List* list, unsigned row, int position) {
    CCTableViewCell* cell = list->getContainer()->getTable()->cellAtIndex(row);
    return cell ? dynamic_cast<Thumb*>(cell->getChildByTag(position)) : nullptr;
  }
  static std::vector<int> order(List* list) {
    std::vector<int> ids;
    // Reads the container's list instead of the cells, so the order also covers rows that are
    // scrolled out of sight.
    for (const Data::TVothCharaInfo& info : list->getContainer()->getCharacters()) {
      ids.push_back(info.iUserMinivothCharacter.minivothCharacterId);
    }
    return ids;
  }
  CCBPartsPopupMaster* popup() const {
    return dynamic_cast<CCBPartsPopupMaster*>(m_scene->getChildByTag(List::kPopupConfirm));
  }
  // Where a thumbnail's button is on the screen.
  static CCPoint thumbPlace(List* list, unsigned row, int position) {
    Thumb* thumb = thumbOf(list, row, position);
    // If the thumbnail is missing, the point lies off the screen and a tap there hits nothing.
    return thumb ? thumb->convertToWorldSpace(CCPoint(0, 0)) : CCPoint(-100, -100);
  }

  std::vector<std::string> m_timelines;
};

TEST_F(VothCharaListTest, EightCharactersFillTwoRowsOfFourFollowedByAnEmptyRow) {
  owned(8);
  List* list = open();
  ASSERT_NE(nullptr, list);
  Grid* grid = list->getContainer();
  ASSERT_NE(nullptr, grid);
  // Eight characters fill 8 / 4 = 2 rows, and one more row always follows, even when the last one
  // is full.
  EXPECT_EQ(3u, grid->numberOfCellsInTableView(grid->getTable()));
  for (int position = 0; position < 4; ++position) {
    SCOPED_TRACE(position);
    Thumb* thumb = thumbOf(list, 1, position);
    ASSERT_NE(nullptr, thumb);
    EXPECT_TRUE(thumb->isVisible());
    EXPECT_EQ(5 + position, thumb->getCharaInfo().iUserMinivothCharacter.minivothCharacterId);
    // Columns are 73 apart, which puts the thumbnails at 50.5, 123.5, 196.5 and 269.5.
    EXPECT_FLOAT_EQ(50.5f + 73 * position, thumb->getPositionX());
    EXPECT_FLOAT_EQ(47, thumb->getPositionY());
    // The empty row still has its four thumbnails, but they are hidden.
    EXPECT_FALSE(thumbOf(list, 2, position)->isVisible());
  }
}

TEST_F(VothCharaListTest, NoCharactersGiveOneEmptyRow) {
  List* list = open();
  ASSERT_NE(nullptr, list);
  Grid* grid = list->getContainer();
  ASSERT_NE(nullptr, grid);
  // The extra row remains when there is nothing to show, so the table never has zero cells.
  EXPECT_EQ(1u, grid->numberOfCellsInTableView(grid->getTable()));
  EXPECT_EQ("0 / 0", std::string(list->getCountLabel()->getString()));
}

TEST_F(VothCharaListTest, TheCountLabelShowsOwnedOfAll) {
  owned(3, 2);
  List* list = open();
  ASSERT_NE(nullptr, list);
  // The second number counts master rows: the three that belong to the owned characters and the
  // two extra ones.
  EXPECT_EQ("3 / 5", std::string(list->getCountLabel()->getString()));
}

TEST_F(VothCharaListTest, ACharacterInADeckShowsEditingAndIgnoresTaps) {
  owned(2);
  deck(1, 1);
  List* list = open();
  ASSERT_NE(nullptr, list);
  // The checks below address characters by their place in the row, so the order is settled first.
  ASSERT_EQ((std::vector<int> { 1, 2 }), order(list));
  EXPECT_FALSE(thumbOf(list, 0, 0)->isTappable());
  EXPECT_TRUE(thumbOf(list, 0, 1)->isTappable());

  // Both taps go through the touch system. The first must be ignored because character 1 is in
  // deck 1; the second shows that the same kind of tap does open the popup for a free character.
  testsupport::TouchSimulator().tap(thumbPlace(list, 0, 0));
  EXPECT_EQ(nullptr, popup());
  testsupport::TouchSimulator().tap(thumbPlace(list, 0, 1));
  ASSERT_NE(nullptr, popup());
  EXPECT_EQ(2, list->getChosenCharacterId());
  auto* status = dynamic_cast<CCBPartsVothCharaStatus*>(popup()->getContainer());
  ASSERT_NE(nullptr, status);
  EXPECT_EQ(2, status->getCharaInfo().iUserMinivothCharacter.minivothCharacterId);
  // The status panel gets -1 as the deck number for a character that is in no deck.
  EXPECT_EQ(-1, status->getDeckNo());
}

TEST_F(VothCharaListTest, TheDisplayButtonStepsThroughTheSixTypesKeepingTheScroll) {
  // Twenty characters make five full rows and the empty one, enough to scroll.
  owned(20);
  List* list = open();
  ASSERT_NE(nullptr, list);
  CCTableView* table = list->getContainer()->getTable();
  // Moves the table 100 above its lowest offset, so that a reload which jumped back to the start
  // would change the offset and be noticed.
  table->setContentOffset(CCPoint(0, table->minContainerOffset().y + 100), false);
  const float offset = table->getContentOffset().y;
  // The list opens with type 0, so the first tap gives 1 and the sixth wraps from 5 back to 0.
  for (int expected : { 1, 2, 3, 4, 5, 0 }) {
    testsupport::TouchSimulator().tap(CCPoint(260, 450));
    testsupport::advanceFrames(1);
    EXPECT_EQ(expected, list->getContainer()->getDisplayType());
    EXPECT_FLOAT_EQ(offset, table->getContentOffset().y) << expected;
  }
  Thumb* first = thumbOf(list, 3, 0);
  ASSERT_NE(nullptr, first);
  // Back at type 0, the thumbnail hides its parameter display again.
  EXPECT_FALSE(first->getParamNode()->isVisible());
}

TEST_F(VothCharaListTest, ThePickersRowSortsByTheNextTypeFromTheLoadedList) {
  owned(5);
  List* list = open();
  ASSERT_NE(nullptr, list);
  CCNode* holder = CCNode::create();
  m_scene->addChild(holder);
  // The list asks this callback for the node that is to carry the picker, so the picker ends up
  // under the holder and not under the list.
  List::setPickerHolder([holder]() { return holder; });
  testsupport::TouchSimulator().tap(CCPoint(60, 450));
  ASSERT_EQ(1u, holder->getChildrenCount());
  auto* picker = dynamic_cast<Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker*>(holder->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, picker);
  EXPECT_EQ(list, picker->delegate);

  // Levels 8, 5, 2, 9, 6 for characters 1 to 5.
  list->pickerClose(CCString::create("レベル高い順"), 1);
  EXPECT_EQ((std::vector<int> { 4, 1, 5, 2, 3 }), order(list));
  EXPECT_EQ("レベル高い順", std::string(list->getSortLabel()->getString()));
  EXPECT_EQ(1, list->getSortIndex());
  // Class order does no sorting of its own, so getting 1 to 5 back shows that each choice starts
  // from the loaded list and not from the previous result.
  list->pickerClose(CCString::create("クラス順"), 0);
  EXPECT_EQ((std::vector<int> { 1, 2, 3, 4, 5 }), order(list));
  list->pickerClose(CCString::create("レベル低い順"), 2);
  EXPECT_EQ((std::vector<int> { 3, 2, 5, 1, 4 }), order(list));
}

TEST_F(VothCharaListTest, AfterTheOutTimelineStartsATapOpensNothingAndOutRemovesTheList) {
  owned(2);
  List* list = open();
  ASSERT_NE(nullptr, list);
  // The end of the out timeline removes the list from the scene, which could drop its last
  // reference. The extra one keeps the object valid for the getParent check and is given back at
  // the end.
  list->retain();
  list->playOutAnime();
  // The tap comes while the list is still in the scene but already leaving; a popup opened now
  // would outlive the list it reports to.
  list->singleTap(2);
  EXPECT_EQ(nullptr, popup());
  testsupport::advanceFrames(30);
  EXPECT_EQ((std::vector<std::string> { "out" }), m_timelines);
  EXPECT_EQ(nullptr, list->getParent());
  list->release();
}

TEST_F(VothCharaListTest, ClosingTheConfirmationSendsNothing) {
  owned(2);
  List* list = open();
  ASSERT_NE(nullptr, list);
  list->singleTap(2);
  ASSERT_NE(nullptr, popup());
  list->pressedPopupNegativeButton(popup());
  // The request kind is still none, so opening and closing the confirmation did not start a
  // request.
  EXPECT_EQ(Work::MiniVothWork::kApiNone, list->getWork().getRequestKind());
}

}  // namespace
}  // namespace minivothtest
