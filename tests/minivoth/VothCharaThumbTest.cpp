// @file Tests of a mini character's thumbnail (its name, the in-deck look that ignores taps, the display types, the cleared view) and of an item's reacting characters.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaThumb.h"

#include <cstring>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothGimmickTargetCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemGimmickCharacterContainer.h"
#include "data/master/minivoth/MMinivothCharacterItemGimmick.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/MasterRows.h"

#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Thumb = CCBPartsVothCharaThumb;

// The same id runs through the stored row, the info built by named() and the item rows below, so a
// report or a list can be checked against this one constant.
constexpr int kChara = 12;

// The thumbnail's button sits at (60, 60).
class VothCharaThumbTest : public RoomPartsTest, public CCBPartsVothCharaThumbDelegate {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    // Trust 11, love 5 and friendship 3 add up to the total of 19 checked below, while level 7
    // stays out of that sum. The four numbers differ, so a label showing the wrong one is noticed.
    character(kChara, 1, 11, 5, 3, 7);
    LayoutNode param = layouts::node("ccbParamNode_");
    param.child(layouts::label("ccbDisplayLabel_")).child(layouts::label("ccbParameterLabel_"));
    LayoutNode root(Thumb::kLayout);
    root.contentSize(70, 90)
        .child(layouts::sprite("ccbSpriteThumbBG_"))
        .child(layouts::sprite("ccbCharaSprite_"))
        .child(layouts::label("ccbCharaNameLabel_"))
        .child(param)
        .child(layouts::controlButton("ccbButton_", 1, 60, 60));
    // The file takes its name from the layout constant and has to be in the bundle before place()
    // creates a thumbnail from it. Both sequence names matter, since running() compares the look
    // by name.
    LayoutBuilder().sequence("editing", 0.5f).sequence("none", 0.5f).root(root).writeTo(
        m_files->bundle(), std::string(Thumb::kLayout) + ".ccbi");
  }
  void pressedVothCharaThumb(int id) override { m_pressed.push_back(id); }

  // Uses EXPECT and a null return because the ASSERT macros can only leave a function that returns
  // void. Callers therefore assert the result themselves before using it.
  Thumb* place() {
    Thumb* thumb = Thumb::createFromCCB();
    EXPECT_NE(nullptr, thumb);
    if (!thumb) return nullptr;
    thumb->setDelegate(this);
    m_scene->addChild(thumb);
    return thumb;
  }
  // Builds the info in memory instead of reading the stored row, so a case can pick the name and
  // the deck flag freely. The points repeat those of SetUp(), and the name has to fit the fixed
  // array it is copied into.
  static Data::TVothCharaInfo named(const char* name, bool inDeck) {
    Data::TVothCharaInfo info;
    info.mMinivothCharacter.minivothCharacterId = kChara;
    std::strcpy(info.mMinivothCharacter.name, name);
    info.iUserMinivothCharacter.level = 7;
    info.iUserMinivothCharacter.trustPoint = 11;
    info.iUserMinivothCharacter.lovePoint = 5;
    info.iUserMinivothCharacter.friendshipPoint = 3;
    info.isInDeck = inDeck;
    return info;
  }
  // A frame runs between placing the thumbnail and touching it. The point is the button's place in
  // the SetUp() layout, so the two have to change together.
  void tap() {
    testsupport::advanceFrames(1);
    testsupport::TouchSimulator().tap(CCPoint(60, 60));
  }
  // The manager may have no running sequence and return null, which must not reach the std::string
  // constructor; an empty string stands for that case.
  static std::string running(Thumb* thumb) {
    const char* name = thumb->getAnimationManager()->getRunningSequenceName();
    return name ? name : "";
  }

  std::vector<int> m_pressed;
};

TEST_F(VothCharaThumbTest, AFreeCharacterShowsItsMiniNameAndReportsTaps) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  thumb->setMinivothCharaInfo(named("ミニアリス", false), false);
  // The leading "ミニ" gets its own line, and the rest of the name follows after the break.
  EXPECT_STREQ("ミニ\nアリス", thumb->getNameLabel()->getString());
  EXPECT_EQ("none", running(thumb));
  EXPECT_TRUE(thumb->isTappable());
  tap();
  EXPECT_EQ((std::vector<int> { kChara }), m_pressed);

  // With the second argument true the name is masked. "アリス" has three characters and no "ミニ" in
  // front, yet the label shows "ミニ" and four question marks, so neither the prefix nor the mask's
  // length comes from the name.
  thumb->setMinivothCharaInfo(named("アリス", false), true);
  EXPECT_STREQ("ミニ\n????", thumb->getNameLabel()->getString());
}

TEST_F(VothCharaThumbTest, ACharacterInADeckPlaysEditingAndIgnoresTaps) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  // The deck flag alone makes the difference to the free character above: same name, same mask
  // argument, but another sequence and no report for the tap.
  thumb->setMinivothCharaInfo(named("ミニアリス", true), false);
  EXPECT_EQ("editing", running(thumb));
  EXPECT_FALSE(thumb->isTappable());
  tap();
  EXPECT_TRUE(m_pressed.empty());
  // Clearing the view also lifts the deck lock. The earlier tap left the list empty, so the single
  // entry expected at the end can only come from the tap after this call.
  thumb->initView();
  EXPECT_EQ("none", running(thumb));
  EXPECT_STREQ("", thumb->getNameLabel()->getString());
  tap();
  EXPECT_EQ(1u, m_pressed.size());
}

TEST_F(VothCharaThumbTest, DisplayTypesShowOneNumberAndOthersChangeNothing) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  thumb->setMinivothCharaInfo(kChara, false);  // the player's own row: trust 11, love 5, friendship 3, level 7
  thumb->setDisplayType(Thumb::kDisplayTotal);
  EXPECT_TRUE(thumb->getParamNode()->isVisible());
  EXPECT_STREQ("総合", thumb->getDisplayLabel()->getString());
  EXPECT_STREQ("19", thumb->getParameterLabel()->getString());
  thumb->setDisplayType(Thumb::kDisplayLevel);
  EXPECT_STREQ("仲良しLv", thumb->getDisplayLabel()->getString());
  EXPECT_STREQ("7", thumb->getParameterLabel()->getString());
  // 9 matches none of the types used here. It follows the level type on purpose: the label still
  // reading 7 and the node still being visible show that the earlier display was kept.
  thumb->setDisplayType(9);
  EXPECT_STREQ("7", thumb->getParameterLabel()->getString());
  EXPECT_TRUE(thumb->getParamNode()->isVisible());
  thumb->setDisplayType(Thumb::kDisplayNone);
  EXPECT_FALSE(thumb->getParamNode()->isVisible());

  thumb->setMinivothCharaInfo(404, false);  // not owned: logged, nothing changes
  // The count is exact, so a second log line for the same failed lookup would fail here as well.
  EXPECT_EQ(1u, assertionsContaining("no own mini character 404"));
  EXPECT_EQ(kChara, thumb->getCharaInfo().mMinivothCharacter.minivothCharacterId);
}

// Item 50 reacts with characters 21 (not owned), 12 (owned), 99 (no master row) and 13 (owned).
class VothItemTargetsTest : public VothCharaThumbTest {
 protected:
  // The base SetUp() is needed for more than character 12: it also writes the thumbnail layout
  // from which the list's cells are filled.
  void SetUp() override {
    VothCharaThumbTest::SetUp();
    character(13, 1);
    MMinivothCharacter other;
    other.minivothCharacterId = 21;
    std::strcpy(other.name, "ミニベル");
    // Only the master row is added for 21, which gives it a name to show without making it one of
    // the player's characters.
    testsupport::insertRow(other);
    // The rows go in as 21, 12, 99, 13, an order that differs from the expected list, so the
    // sorting has something to do.
    for (int id : { 21, kChara, 99, 13 }) {
      MMinivothCharacterItemGimmick row;
      row.minivothItemId = 50;
      row.minivothCharacterId = id;
      row.minivothGimmickId = 7;
      testsupport::insertRow(row);
    }
    LayoutNode header(CCBPartsVothGimmickTargetCell::kLayout);
    header.child(layouts::label("ccbLabelTargetCharacter_"));
    LayoutBuilder().root(header).writeTo(m_files->bundle(), std::string(CCBPartsVothGimmickTargetCell::kLayout) + ".ccbi");
  }
};

TEST_F(VothItemTargetsTest, OwnCharactersComeFirstUnderAHeaderWithTheirNumber) {
  auto* targets = CCBPartsVothItemGimmickCharacterContainer::create();
  ASSERT_NE(nullptr, targets);
  // The size is set before the list is created, as the table is laid out inside it.
  targets->setContentSize(CCSize(300, 400));
  targets->createCharacterList(50);
  // The owned 12 and 13 move to the front in their row order, 21 follows, and 99 drops out because
  // it has no master row.
  EXPECT_EQ((std::vector<int> { kChara, 13, 21 }), targets->getCharacterIds());
  EXPECT_EQ(2, targets->getOwnedCount());
  m_scene->addChild(targets);
  CCTableView* table = targets->getTable();
  ASSERT_NE(nullptr, table);
  // One cell is the header and one is a row of thumbnails: a row has four places, so three
  // characters need just one.
  EXPECT_EQ(2u, targets->numberOfCellsInTableView(table));
  EXPECT_FLOAT_EQ(68, targets->tableCellSizeForIndex(table, 0).height);
  EXPECT_FLOAT_EQ(88, targets->tableCellSizeForIndex(table, 1).height);

  CCTableViewCell* headerCell = table->cellAtIndex(0);
  ASSERT_NE(nullptr, headerCell);
  auto* header = dynamic_cast<CCBPartsVothGimmickTargetCell*>(
      headerCell->getChildByTag(CCBPartsVothItemGimmickCharacterContainer::kHeaderTag));
  ASSERT_NE(nullptr, header);
  // The header counts the characters listed, owned or not: 12, 13 and 21 make 3, though the item
  // has four rows.
  EXPECT_STREQ("対象ミニキャラ：3人", header->getLabel()->getString());

  CCTableViewCell* row = table->cellAtIndex(1);
  ASSERT_NE(nullptr, row);
  std::vector<int> shown;
  // A thumbnail's tag is its place in the row, giving x 50.5, 123.5, 196.5 and 269.5. The fourth
  // exists too but is hidden, so only visible ones are collected.
  for (int position = 0; position < 4; ++position) {
    auto* thumb = dynamic_cast<Thumb*>(row->getChildByTag(position));
    ASSERT_NE(nullptr, thumb) << position;
    EXPECT_FLOAT_EQ(50.5f + 73 * position, thumb->getPositionX());
    if (thumb->isVisible()) shown.push_back(thumb->getCharaInfo().mMinivothCharacter.minivothCharacterId);
  }
  EXPECT_EQ((std::vector<int> { kChara, 13, 21 }), shown);
  // Place 2 comes after the two owned characters and so holds 21. The loop above has already
  // checked that this cast succeeds.
  auto* unowned = dynamic_cast<Thumb*>(row->getChildByTag(2));
  EXPECT_STREQ("ミニ\nベル", unowned->getNameLabel()->getString());
}

TEST_F(VothItemTargetsTest, AnItemWithoutCharactersShowsOnlyTheHeader) {
  auto* targets = CCBPartsVothItemGimmickCharacterContainer::create();
  ASSERT_NE(nullptr, targets);
  targets->setContentSize(CCSize(300, 400));
  // No row names item 51, so the list is empty and the thumbnail row is left out altogether rather
  // than shown blank.
  targets->createCharacterList(51);
  m_scene->addChild(targets);
  EXPECT_EQ(1u, targets->numberOfCellsInTableView(targets->getTable()));
  EXPECT_EQ(0, targets->getOwnedCount());
}

}  // namespace
}  // namespace minivothtest
