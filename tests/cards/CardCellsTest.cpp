// @file Tests of the material row and the card-image cell: sentences, counts, selection, lights and taps.
#include <string>
#include <vector>

#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellCard.h"
#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellCardDelegate.h"
#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellMaterialItem.h"
#include "Classes/ccb/parts/cell/kizuna/CCBPartsCellMaterialItemDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/cards/CardPartsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace cardstest {
namespace {

using testsupport::LayoutNode;
using Zorvik::CCB::Parts::Cell::CCBPartsCellCard;

// Two kinds of cell are loaded from small layouts written by the tests, filled with data and
// tapped, and their labels, pictures and log lines are compared. The owners here stand in for the
// screens and record what a tap tells them. Each loader writes its layout first, then creates the
// cell from it and adds it to the scene, which a tap needs. The layout's member and handler names
// must match those the cell class binds.
class MaterialOwner : public CCBPartsCellMaterialItemDelegate {
 public:
  void pressedCell(CCNode* cell, int itemType, int value) override {
    cells.push_back(cell);
    types.push_back(itemType);
    values.push_back(value);
  }
  std::vector<CCNode*> cells;
  std::vector<int> types;
  std::vector<int> values;
};

class CardCellsTest : public CardPartsTest {
 protected:
  CCBPartsCellMaterialItem* loadMaterial() {
    LayoutNode icon("CCNode");
    // The 30 × 30 size matters: the thumbnail is expected in the middle of this node, at (15, 15).
    icon.member("ccbNodeIcon_", kCCBTargetTypeDocumentRoot).position(10, 10).contentSize(30, 30);
    LayoutNode root("CCBPartsCellMaterialItem");
    root.contentSize(300, 60)
        .child(icon)
        .child(popupstest::layouts::label("ccbLabelItemName_", 100, 45))
        .child(popupstest::layouts::label("ccbLabelItemInfo_", 100, 25))
        .child(popupstest::layouts::label("ccbLabelCount_", 260, 25))
        .child(button("ccbControlButton_", "pressedCell:", 0, 150, 30, 300, 60));
    writeLayout("CCBPartsCellMaterialItem", root);
    auto* cell = CCBPartsCellMaterialItem::createFromCCB();
    if (cell) scene()->addChild(cell);
    return cell;
  }
};

TEST_F(CardCellsTest, MaterialRowSaysWhatTheItemDoesAndHowManyAreNeeded) {
  CCBPartsCellMaterialItem* cell = loadMaterial();
  ASSERT_NE(nullptr, cell);
  // Four owned and one needed: with a single item needed, the row shows the plain count and the
  // short sentence without numbers.
  cell->setData(CCBPartsCellMaterialItem::kItemTypeBelovedLimitBreak, "item_1.png", "突破の鈴", 4, 1, false, 7);
  EXPECT_STREQ("突破の鈴", cell->getLabelItemName()->getString());
  EXPECT_STREQ("使うと親愛度突破できます", cell->getLabelItemInfo()->getString());
  EXPECT_STREQ("4", cell->getLabelCount()->getString());
  CCBPartsThumb* thumb = cell->getThumb();
  ASSERT_NE(nullptr, thumb);
  EXPECT_EQ("item_1.png", thumb->getCharacterImagePath());
  EXPECT_FLOAT_EQ(15.0f, thumb->getPositionX());  // half the icon node's width
  EXPECT_FLOAT_EQ(15.0f, thumb->getPositionY());

  // Five owned and three needed gives "5/3" and the longer sentence. The flag before the last
  // value is now true, and the tile's mark shows.
  cell->setData(CCBPartsCellMaterialItem::kItemTypeBelovedLimitBreak, "item_1.png", "突破の鈴", 5, 3, true, 7);
  EXPECT_STREQ("5/3", cell->getLabelCount()->getString());
  EXPECT_STREQ("所持数5個\n3個使うと親愛度突破できます", cell->getLabelItemInfo()->getString());
  // Filling the row again must reuse the tile, so the pointer taken earlier is still good for the
  // check below.
  EXPECT_EQ(cell->getThumb(), thumb);  // one tile, made once
  EXPECT_TRUE(thumb->getSpriteNumberBG()->isVisible());
  // The sentence can be made without a cell; another item type changes its ending.
  EXPECT_EQ("所持数2個\n2個使うと覚醒できます",
            CCBPartsCellMaterialItem::infoText(CCBPartsCellMaterialItem::kItemTypeAwakening, 2, 2));
}

TEST_F(CardCellsTest, MaterialSelectionShowsTheNumberOrTheMarkAndATapReachesTheOwner) {
  CCBPartsCellMaterialItem* cell = loadMaterial();
  ASSERT_NE(nullptr, cell);
  cell->setData(CCBPartsCellMaterialItem::kItemTypeBelovedLimitBreak, "item_1.png", "鈴", 1, 1, false, 42);
  CCBPartsThumb* thumb = cell->getThumb();
  // The number is a field that takes effect at the next setSelect() call. A number above 0 shows
  // the mark even with false; at 0 the same call hides it.
  cell->selectNumber = 1;
  cell->setSelect(false);
  EXPECT_TRUE(thumb->getSpriteNumberBG()->isVisible());
  EXPECT_STREQ("1", thumb->getLabelSelectedNumber()->getString());
  cell->selectNumber = 0;
  cell->setSelect(false);
  EXPECT_FALSE(thumb->getSpriteNumberBG()->isVisible());

  testsupport::TouchSimulator().tap(cell->getControlButton());  // no owner: nothing happens
  MaterialOwner owner;
  cell->setDelegate(&owner);
  testsupport::TouchSimulator().tap(cell->getControlButton());
  EXPECT_EQ((std::vector<CCNode*> { cell }), owner.cells);
  EXPECT_EQ((std::vector<int> { 1 }), owner.types);
  // The last argument of setData() comes back unchanged as the value of the tap.
  EXPECT_EQ((std::vector<int> { 42 }), owner.values);
  // The owner is a local of this test and ends before the scene lets go of the cell.
  cell->setDelegate(nullptr);
}

class CardImageOwner : public Zorvik::CCB::Parts::Cell::CCBPartsCellCardDelegate {
 public:
  void pressedCardImage() override { ++taps; }
  int taps { 0 };
};

class CardImageCellTest : public CardPartsTest {
 protected:
  CCBPartsCellCard* load() {
    LayoutNode cardNode("CCNode");
    cardNode.member("ccbCardNode", kCCBTargetTypeDocumentRoot)
        .position(100, 100)
        .child(popupstest::layouts::sprite("ccbCardSprite", 0, 0));
    LayoutNode root("CCBPartsCellCard");
    root.contentSize(200, 200)
        .child(cardNode)
        .child(popupstest::layouts::sprite("ccbEvolLight01Sprite", 20, 20))
        .child(popupstest::layouts::sprite("ccbEvolLight02Sprite", 40, 20))
        .child(popupstest::layouts::sprite("ccbEvolLight03Sprite", 60, 20))
        .child(button("imageButton", "pressedCardImage:", 0, 100, 100, 100, 100));
    writeLayout("CCBPartsCellCard", root);
    // The general loader returns a plain node, so the cast also checks that the layout's class
    // name was matched to this loader.
    auto* cell = dynamic_cast<CCBPartsCellCard*>(Util::loadCustomParts(
        "CCBPartsCellCard", Zorvik::CCB::Parts::Cell::CCBPartsCellCardBuilderLoader::loader()));
    if (cell) scene()->addChild(cell);
    return cell;
  }
  // The three flags in order, so one comparison covers the light that is on and those that must be
  // off.
  static std::vector<bool> lit(CCBPartsCellCard* cell) {
    return { cell->getLight(0)->isVisible(), cell->getLight(1)->isVisible(), cell->getLight(2)->isVisible() };
  }
};

TEST_F(CardImageCellTest, ExactlyTheLightOfTheCountShowsInTheAttributesColour) {
  CCBPartsCellCard* cell = load();
  ASSERT_NE(nullptr, cell);
  struct Case {
    int count;
    std::vector<bool> lights;
  };
  // Counts 1 to 3 light the lamp at count - 1. Outside that range none is lit. The same cell takes
  // the rows in turn, so the 0 after the 3 also shows that an earlier light is put out.
  const Case cases[] = { { 1, { true, false, false } }, { 3, { false, false, true } }, { 0, { false, false, false } },
                         { 4, { false, false, false } }, { -1, { false, false, false } } };
  for (const Case& c : cases) {
    cell->setLimitBreak(c.count, 2);
    EXPECT_EQ(c.lights, lit(cell)) << c.count;
  }
  // Attribute first, then the number of the light: attributes 1, 2 and 3 give b, r and g, and
  // attribute 4 has no image.
  EXPECT_EQ("ui_enhace_light_b_1.png", CCBPartsCellCard::lightImage(1, 1));
  EXPECT_EQ("ui_enhace_light_r_2.png", CCBPartsCellCard::lightImage(2, 2));
  EXPECT_EQ("ui_enhace_light_g_3.png", CCBPartsCellCard::lightImage(3, 3));
  EXPECT_EQ("", CCBPartsCellCard::lightImage(4, 1));
}

TEST_F(CardImageCellTest, PictureComesFromTheDownloadFolderAndBadNamesChangeOnlyTheScale) {
  CCBPartsCellCard* cell = load();
  ASSERT_NE(nullptr, cell);
  cell->setCardIcon("missing_card.png");
  // One log line and an empty path: the name itself is not kept when no file is found.
  EXPECT_EQ(1u, logLinesContaining("not card image = missing_card.png"));
  EXPECT_EQ("", cell->getCardImagePath());

  cell->setCardDetail(nullptr, 1.0f);
  EXPECT_EQ(1u, logLinesContaining("setCardDetail:not cardDetail"));
  CCDictionary* empty = CCDictionary::create();
  // Without any entries there is no picture to set, yet the scale is still applied.
  cell->setCardDetail(empty, 0.5f);
  EXPECT_FLOAT_EQ(0.5f, cell->getCardNode()->getScale());

  CCDictionary* card = CCDictionary::create();
  // A name that climbs out of the folder is refused, but the rest of the entry is used: the scale
  // and the second light below.
  card->setObject(CCString::create("../../escape.png"), "imagePathCard");
  card->setObject(CCString::create("2"), "limitBreakCount");
  card->setObject(CCString::create("3"), "attribute");
  cell->setCardDetail(card, 0.8f);
  EXPECT_EQ("", cell->getCardImagePath());
  EXPECT_EQ(1u, logLinesContaining("outside the download folder"));
  EXPECT_FLOAT_EQ(0.8f, cell->getCardNode()->getScale());
  EXPECT_EQ((std::vector<bool> { false, true, false }), lit(cell));

  cell->setCardDetail(std::string(300, 'a').c_str(), 1, 1, 1.0f);  // too long a path: no lookup
  // Still the one line from the first call, which shows that this name did not get as far as the
  // file lookup.
  EXPECT_EQ(1u, logLinesContaining("not card image"));
}

TEST_F(CardImageCellTest, ATapTellsTheOwnerAndTheCellRemovesItself) {
  CCBPartsCellCard* cell = load();
  ASSERT_NE(nullptr, cell);
  // Switching the press off hides the button and leaves the cell without a touch registration.
  cell->useCardPressButton(false);
  EXPECT_FALSE(cell->getImageButton()->isVisible());
  EXPECT_FALSE(cell->isTouchRegistered());
  cell->useCardPressButton(true);
  cell->useCardPressButton(true);  // registered once
  EXPECT_TRUE(cell->isTouchRegistered());
  EXPECT_TRUE(cell->getImageButton()->isEnabled());
  // One below the popup foreground's priority; in cocos2d-x a lower value gets the touch earlier.
  EXPECT_EQ(Util::getPopupForegroundToucnPriority() - 1, cell->getImageButton()->getTouchPriority());

  CardImageOwner owner;
  cell->setDelegate(&owner);
  // The cell leaves the scene during this tap, and the pointer may be dead afterwards, so the
  // checks below use the owner and the scene alone.
  testsupport::TouchSimulator().tap(cell->getImageButton());
  EXPECT_EQ(1, owner.taps);
  // The cell was the scene's one child, so none are left.
  EXPECT_EQ(0u, scene()->getChildrenCount());
}

}  // namespace
}  // namespace cardstest
