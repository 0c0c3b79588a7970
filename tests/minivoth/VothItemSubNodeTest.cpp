// @file Tests of the item setting's sub-item page: slots filled in order with one add mark, the summed figures, and taps through the dispatcher.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSubNode.h"

#include <cstring>
#include <string>
#include <vector>

#include "data/work/MiniVothDataWork.h"
#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::TouchSimulator;
using SubNode = CCBPartsVothItemSubNode;
using Thumb = CCBPartsVothItemThumb;

// Slot k (1 to 10) sits at (k * 100, 200); its 50 × 50 button at (60, 60) inside it.
CCPoint slotButton(int slot) { return CCPoint(slot * 100.0f + 60.0f, 260.0f); }
// The layout places the deck button here and the tap test aims at the same constant, so moving the
// button moves the tap with it.
const CCPoint kDeckMenu(100, 50);

// The fixture is its own delegate: place() registers it on the node, and the overrides below
// record what arrives, so a test can check which thumbnail was passed on and how often.
class VothItemSubNodeTest : public RoomPartsTest, public CCBPartsVothItemCellDelegate {
 protected:
  // Both layouts have to be in the bundle before a test calls place(), because createFromCCB()
  // reads them. The base set-up goes first, as the writers use the inherited m_files.
  void SetUp() override {
    RoomPartsTest::SetUp();
    writeThumb();
    writeSubNode();
    // Item k: trust k, love 10 * k, friendship 100 * k; owned as "u<k>".
    for (int id = 1; id <= 11; ++id) {
      item(id, id, 10 * id, 100 * id);
      ownedItem(("u" + std::to_string(id)).c_str(), id);
    }
  }
  // Writes a reduced thumbnail with just the picture, the add mark and the button. The number,
  // grey cover, parameter and deck mark of the layout in VothItemThumbTest are absent, so the
  // sub-item page must work with thumbnails that lack them.
  void writeThumb() {
    LayoutNode picture = layouts::sprite("ccbSpriteItem_", 60, 60);
    picture.contentSize(50, 50);
    LayoutNode button("CCControlButton");
    // The document root is the thumbnail itself, so a press first reaches the thumbnail's own
    // handler and goes on to the page and its delegate from there.
    button.member("ccbBtnThumb_", kCCBTargetTypeDocumentRoot)
        .position(60, 60)
        .propSize("preferedSize", 50, 50, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedVothItemThumb:", kCCBTargetTypeDocumentRoot,
                            CCControlEventTouchUpInside);
    LayoutNode root(Thumb::kLayout);
    root.contentSize(60, 60).child(picture).child(layouts::sprite("ccbSpriteAdd_")).child(button);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Thumb::kLayout) + ".ccbi");
  }
  void writeSubNode() {
    LayoutNode root(SubNode::kLayout);
    root.contentSize(1200, 400);
    for (const char* label : { "ccbLabelLove_", "ccbLabelTrust_", "ccbLabelFriendShip_", "ccbLabelAutoDeck_" }) {
      root.child(layouts::label(label));
    }
    // Member names count from 1, like getThumb(). Each slot refers to the thumbnail by its .ccb
    // name although writeThumb() stored a .ccbi file, since the CCB reader swaps the extension
    // when it loads a sub-file.
    for (int slot = 1; slot <= SubNode::kSlotCount; ++slot) {
      LayoutNode thumb = testsupport::documentSubFile("ccbPartsThumb" + std::to_string(slot) + "_",
                                                      std::string(Thumb::kLayout) + ".ccb");
      thumb.position(slot * 100.0f, 200.0f);
      root.child(thumb);
    }
    LayoutNode menu("CCControlButton");
    menu.position(kDeckMenu.x, kDeckMenu.y)
        .propSize("preferedSize", 60, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedDeckMenu:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    root.child(menu);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(SubNode::kLayout) + ".ccbi");
  }

  // ASSERT macros cannot be used in a function that returns a value, so a failed load is recorded
  // with EXPECT and passed on as null. Every caller has to stop on null before using the node.
  SubNode* place() {
    SubNode* node = SubNode::createFromCCB();
    EXPECT_NE(nullptr, node);
    if (!node) return nullptr;
    node->setDelegate(this);
    m_scene->addChild(node);
    testsupport::advanceFrames(1);
    return node;
  }
  // Looks the rows up through the data work by the ids SetUp() stored, in rising order, so row k -
  // 1 belongs in slot k. The count must stay within the 11 items written there.
  static std::vector<IUserMinivothItem> owned(int count) {
    std::vector<IUserMinivothItem> rows;
    Data::MiniVothDataWork data;
    for (int id = 1; id <= count; ++id) {
      IUserMinivothItem row {};
      data.getIUserMinivothItem(("u" + std::to_string(id)).c_str(), &row);
      rows.push_back(row);
    }
    return rows;
  }

  void pressedVothItemThumb(Thumb* thumb) override { m_tapped.push_back(thumb); }
  void pressedDeckMenu() override { ++m_deckMenus; }

  // Thumbnails in the order they were tapped. The pointers are borrowed from the node in the scene
  // and must not be released here.
  std::vector<Thumb*> m_tapped;
  int m_deckMenus { 0 };
};

TEST_F(VothItemSubNodeTest, SlotsFillInOrderWithOneAddMarkAndTheSums) {
  SubNode* node = place();
  ASSERT_NE(nullptr, node);
  struct Case { int count; const char* love; const char* trust; const char* friendship; };
  // The sums follow from the item values: three items give trust 1 + 2 + 3 = 6, love 60 and
  // friendship 600, and ten give 55, 550 and 5500. All cases run on one node, so each call must
  // also replace what the previous one left.
  const Case cases[] = {
    { 0, "0", "0", "0" },
    { 3, "60", "6", "600" },
    { 10, "550", "55", "5500" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    node->setItemList(owned(c.count), {});
    for (int slot = 1; slot <= SubNode::kSlotCount; ++slot) {
      SCOPED_TRACE(slot);
      Thumb* thumb = node->getThumb(slot);
      ASSERT_NE(nullptr, thumb);
      const bool filled = slot <= c.count;
      EXPECT_EQ(filled ? "u" + std::to_string(slot) : std::string(), thumb->getUserMinivothItemId());
      EXPECT_EQ(filled, thumb->getItemSprite()->isVisible());
      // The add mark belongs to the first free slot: slot 1 with no items, slot 4 with three. With
      // ten items it would be slot 11, which does not exist, so no slot shows it.
      EXPECT_EQ(slot == c.count + 1, thumb->getAddSprite()->isVisible());
    }
    EXPECT_EQ(c.love, std::string(node->getLoveLabel()->getString()));
    EXPECT_EQ(c.trust, std::string(node->getTrustLabel()->getString()));
    EXPECT_EQ(c.friendship, std::string(node->getFriendshipLabel()->getString()));
  }
}

TEST_F(VothItemSubNodeTest, HiddenLabelsKeepTheirTextAndAMissingMasterRowIsSkipped) {
  SubNode* node = place();
  ASSERT_NE(nullptr, node);
  node->setItemList(owned(2), {});
  for (CCLabelTTF* label : { node->getLoveLabel(), node->getTrustLabel(), node->getFriendshipLabel() }) {
    label->setVisible(false);
  }
  // Three items would make the love sum 60, but the hidden label keeps the 30 of the two items set
  // before.
  node->setItemList(owned(3), {});
  EXPECT_EQ("30", std::string(node->getLoveLabel()->getString()));
  node->getLoveLabel()->setVisible(true);
  std::vector<IUserMinivothItem> rows = owned(2);
  // The lookup of item 99 fails, so just item 1 counts and the love sum becomes 10. The label is
  // visible again by now, otherwise it would still read 30.
  rows[1].minivothItemId = 99;  // no master row
  node->setItemList(rows, {});
  // There is no space after the colon here, unlike in the thumbnail's own message checked in
  // VothItemThumbTest, so that one would not be counted.
  EXPECT_EQ(1u, assertionsContaining("minivothItemIdが不正 minivothItemId:99"));
  EXPECT_EQ("10", std::string(node->getLoveLabel()->getString()));
}

TEST_F(VothItemSubNodeTest, SlotTapsAndTheDeckMenuReachTheDelegate) {
  SubNode* node = place();
  ASSERT_NE(nullptr, node);
  node->setItemList(owned(2), {});
  TouchSimulator finger;
  finger.tap(slotButton(2));
  // With two items set, slot 3 is the free slot with the add mark. It reports through the same
  // callback as a filled one, and the delegate can tell them apart by the empty user item id.
  finger.tap(slotButton(3));
  ASSERT_EQ(2u, m_tapped.size());
  EXPECT_EQ(node->getThumb(2), m_tapped[0]);
  EXPECT_EQ("u2", m_tapped[0]->getUserMinivothItemId());
  EXPECT_EQ(node->getThumb(3), m_tapped[1]);
  EXPECT_EQ("", m_tapped[1]->getUserMinivothItemId());
  finger.tap(kDeckMenu);
  EXPECT_EQ(1, m_deckMenus);
}

}  // namespace
}  // namespace minivothtest
