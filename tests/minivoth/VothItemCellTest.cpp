// @file Tests of a mini item's detail panel: its figures plain and as a main item, the skill name, badges, and empty or unknown items.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemCell.h"

#include <cstring>

#include "data/master/minivoth/MMinivothItemSkill.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Cell = CCBPartsVothItemCell;

// Item 7 "くま": trust 3, love 5, friendship 2, skill 40 "ふわ\nふわ", category 4 in the first slot.
class VothItemCellTest : public RoomPartsTest {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    // Value-initialised, so the fields not set below stay zero. The test relies on this when it
    // expects the second category sprite hidden.
    MMinivothItem bear {};
    bear.minivothItemId = 7;
    std::strcpy(bear.name, "くま");
    bear.trustPoint = 3;
    bear.lovePoint = 5;
    bear.friendshipPoint = 2;
    bear.minivothItemSkillId = 40;
    bear.minivothItemType1 = 4;
    testsupport::insertRow(bear);
    MMinivothItemSkill skill {};
    skill.minivothItemSkillId = 40;
    std::strcpy(skill.name, "ふわ\nふわ");
    testsupport::insertRow(skill);
    ownedItem("u7", 7);
    ownedItem("u8", 8);  // no master row
    LayoutNode root(Cell::kLayout);
    // Every label and sprite hangs under this one node, so hiding it blanks the whole panel; the
    // tests read the panel's visibility from it.
    LayoutNode body = layouts::node("ccbNodeRoot_");
    for (const char* label : { "ccbLabelName_", "ccbLabelTotal_", "ccbLabelLove_", "ccbLabelTrust_",
                               "ccbLabelFriendShip_", "ccbLabelSkill_" }) {
      body.child(layouts::label(label));
    }
    for (const char* sprite : { "ccbSpriteCategory1_", "ccbSpriteCategory2_", "ccbSpriteCategory3_" }) {
      body.child(layouts::sprite(sprite));
    }
    root.child(body);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Cell::kLayout) + ".ccbi");
  }
  // Returns null after a recorded failure, because gtest's ASSERT macros cannot be used in a
  // function that returns a value. The caller must assert on the result before using it.
  Cell* shown() {
    Cell* cell = Cell::createFromCCB();
    EXPECT_NE(nullptr, cell);
    if (cell) m_scene->addChild(cell);
    return cell;
  }
  // The copy into std::string makes EXPECT_EQ compare the characters, not the addresses.
  static std::string text(Cell* cell, const char* member) { return cell->getLabel(member)->getString(); }
};

TEST_F(VothItemCellTest, PlainFiguresOrTheWorthAsAMainItem) {
  config("MINIVOTH_MAIN_DECK_ITEM_COEFFICIENT", "2");
  Cell* cell = shown();
  ASSERT_NE(nullptr, cell);
  struct Case { bool removeNewlines, withSkill; const char* love; const char* trust; const char* friendship;
                const char* total; const char* skill; };
  // The plain total is 5 + 3 + 2 = 10. With the coefficient 2 each figure doubles to 10, 6 and 4,
  // which sum to 20.
  const Case cases[] = {
    { false, false, "5", "3", "2", "10", "ふわ\nふわ" },
    { true, true, "10", "6", "4", "20", "ふわふわ" },  // no skill condition matches: the coefficient alone
  };
  // One cell serves both cases, so the second call must overwrite what the first one wrote.
  for (const Case& c : cases) {
    cell->setVothItem("u7", c.removeNewlines, c.withSkill);
    EXPECT_TRUE(cell->getRootNode()->isVisible());
    EXPECT_EQ("くま", text(cell, "ccbLabelName_"));
    EXPECT_EQ(c.love, text(cell, "ccbLabelLove_"));
    EXPECT_EQ(c.trust, text(cell, "ccbLabelTrust_"));
    EXPECT_EQ(c.friendship, text(cell, "ccbLabelFriendShip_"));
    EXPECT_EQ(c.total, text(cell, "ccbLabelTotal_"));
    EXPECT_EQ(c.skill, text(cell, "ccbLabelSkill_"));
  }
  EXPECT_TRUE(cell->getCategorySprite(0)->isVisible());
  EXPECT_FALSE(cell->getCategorySprite(1)->isVisible());
}

TEST_F(VothItemCellTest, EmptyAndUnknownItems) {
  Cell* cell = shown();
  ASSERT_NE(nullptr, cell);
  // Fills the panel first, so that the check after the next call can tell an untouched name from a
  // blank one.
  cell->setVothItem("u7", false, false);
  cell->setVothItem("u8", false, false);
  EXPECT_EQ(1u, assertionsContaining("Assert failed: MinivothItemIdが不正 minivothItemId = 8"));
  EXPECT_EQ("くま", text(cell, "ccbLabelName_"));  // left as it was
  // No owned row has this id, so the message carries the id as passed in. For "u8" the owned row
  // was found and the message names its master id 8.
  cell->setVothItem("nobody", false, false);
  EXPECT_EQ(1u, assertionsContaining("Assert failed: vothUserItemIdが不正 minivothItemId = nobody"));
  // The empty id hides the root node and with it everything in the panel.
  cell->setVothItem("", false, false);
  EXPECT_FALSE(cell->getRootNode()->isVisible());
}

}  // namespace
}  // namespace minivothtest
