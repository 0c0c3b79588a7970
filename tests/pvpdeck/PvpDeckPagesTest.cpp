// @file The deck pages and their list through fixture layouts: numbers, the active mark, the fitted and edited name, pages filled as they come into view, the cooperation-skill cell's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckCooperationSkill.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckFormDelegate.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpDeckFormDelegate.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroup.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroup.h"
#include "Classes/core/Util.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/NativeEntry.h"
#include "engine/ui/CCEditBox.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/popups/PopupMasterTestKit.h"

namespace {

using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// The limit the tests check is half of this, 100 points. The constant also sizes ccbSpriteBG_ in
// cellLayout(), so the fixture and the expectations change together.
constexpr float kBackgroundWidth = 200.0f;  // names must stay under 100 points

// Makes a nested layout reference and binds the loaded part to a member of the root. The file
// argument is the bare layout name and ".ccb" is added here. The referenced layout must already be
// written when a cell is loaded, which is why SetUp() writes the group layouts itself.
LayoutNode subFile(const std::string& member, const std::string& file) {
  LayoutNode made("CCBFile");
  made.member(member, kCCBTargetTypeDocumentRoot).propCCBFile("ccbFile", file + ".ccb");
  return made;
}

LayoutNode cellLayout() {
  LayoutNode bar = node("ccbNameEditBarNode_", 20, 350);
  LayoutNode barBackground("CCScale9Sprite");
  barBackground.tag(0).propSize("preferedSize", 200, 30, kCCBSizeTypeAbsolute);
  bar.contentSize(200, 30).child(barBackground);
  LayoutNode background = sprite("ccbSpriteBG_", 0, 0);
  // The name limit is measured against this sprite, so its width has to be kBackgroundWidth. With
  // another width here the long-name test would compare against the wrong half.
  background.anchorPoint(0, 0).contentSize(kBackgroundWidth, 388);
  LayoutNode root(CCBPartsCellPvpDeckForm::kLayout);
  root.contentSize(320, 388)
      .child(background)
      .child(sprite("ccbSelectMarkSprite_", 10, 370))
      .child(bar)
      .child(label("ccbLabelDeckName_", 20, 360))
      .child(label("ccbLabelFrontAtkPoint_", 100, 330))
      .child(label("ccbLabelFrontDefPoint_", 160, 330))
      .child(label("ccbLabelBackAtkPoint_", 100, 310))
      .child(label("ccbLabelBackDefPoint_", 160, 310))
      .child(label("ccbLabelPartyCost_", 250, 330))
      .child(subFile("ccbPartsPvpDeckFrontGroup_", CCBPartsPvpDeckFrontGroup::kLayout))
      .child(subFile("ccbPartsDeckBackGroup_", CCBPartsPvpDeckBackGroup::kLayout));
  return root;
}

LayoutNode listLayout() {
  LayoutNode content("CCLayer");
  // The scroll content is bound by name to the list's root and stays empty here; the pages the
  // test looks at come from createList() and updateListNode().
  content.member("ccbScrollContent", kCCBTargetTypeDocumentRoot);
  LayoutNode root(Zorvik::CCB::Parts::List::CCBPartsListPvpDeckForm::kLayout);
  return root.contentSize(320, 388).child(content);
}

// One override answers for both delegate interfaces, so the same recorder can be given to a single
// cell or to the list. Entries read "number:name", for example "1:デッキ1", and keep the order of the
// calls.
struct Heard : CCBPartsCellPvpDeckFormDelegate, Zorvik::CCB::Parts::List::CCBPartsListPvpDeckFormDelegate {
  void updateDeckName(int deckNo, const std::string& name) override {
    names.push_back(std::to_string(deckNo) + ":" + name);
  }
  std::vector<std::string> names;
};

// The figures cover the grouping cases: 999 takes no comma, 1000 is the first value that takes
// one, and 1234567 takes two. Only deck 2 is active, so a page for any other number must hide its
// mark.
Work::PvpDeck deck(int number, const std::string& name) {
  Work::PvpDeck made;
  made.deckNo = number;
  made.name = name;
  made.baseOffense = 12345;
  made.baseDefense = 999;
  made.offense = 1234567;
  made.defense = 1000;
  made.cost = 35;
  made.costLimit = 120;
  made.active = number == 2;
  return made;
}

// The fixture owns the decks and the recorder, while cells and lists are handed pointers to them.
// The vector is filled once in SetUp(); a test that needs another value changes an element in
// place before it makes its cell and does not resize the vector.
class PvpDeckPagesTest : public popupstest::PopupMasterTest {
 protected:
  void SetUp() override {
    PopupMasterTest::SetUp();
    createTable(Data::MasterRowLayout<IUserCard>::get());
    createTable(Data::MasterRowLayout<IUserDeck>::get());
    createTable(Data::MasterRowLayout<IUserDeckCard>::get());
    // Only deck 1 has a stored row, and its name differs on purpose from "デッキ1" in m_decks. That
    // difference lets the editing test tell the table's name from the displayed one.
    insertRow("IUserDeck", { { "userId", "501" }, { "deckNo", "1" }, { "name", "一軍" } });
    for (const char* name : { "CCBPartsThumb", "CCBPartsThumbnailDeckFront" }) {
      writeLayout(name, popupstest::layouts::markedTile(name));
    }
    // The front and back groups are bare roots with a size, enough for the page to load its nested
    // parts. These tests look at the page's own labels, not at cards in the groups.
    LayoutNode front(CCBPartsPvpDeckFrontGroup::kLayout);
    writeLayout(CCBPartsPvpDeckFrontGroup::kLayout, front.contentSize(320, 200));
    LayoutNode back(CCBPartsPvpDeckBackGroup::kLayout);
    writeLayout(CCBPartsPvpDeckBackGroup::kLayout, back.contentSize(320, 70));
    writeLayout(CCBPartsCellPvpDeckForm::kLayout, cellLayout());
    writeLayout(Zorvik::CCB::Parts::List::CCBPartsListPvpDeckForm::kLayout, listLayout());
    // Numbers run from 1 to 5 while positions run from 0 to 4, so the deck at index i has number i
    // + 1.
    for (int i = 1; i <= 5; ++i) m_decks.push_back(deck(i, "デッキ" + std::to_string(i)));
  }
  // Takes the position in m_decks, not the deck number: addCell(0) shows deck 1. The cell joins
  // the scene and gets its delegate before the data is set. Changes to a deck, such as a longer
  // name, must therefore be made before the call.
  CCBPartsCellPvpDeckForm* addCell(int index) {
    CCBPartsCellPvpDeckForm* cell = CCBPartsCellPvpDeckForm::createFromCCB();
    // ASSERT_NE can't be used in a function that returns a value, so the failure is recorded here
    // and a null is returned. Callers have to check the result before using it.
    EXPECT_NE(nullptr, cell);
    if (!cell) return nullptr;
    scene()->addChild(cell);
    cell->setDelegate(&m_heard);
    cell->setDeckData(&m_decks[static_cast<size_t>(index)], index, 1, true);
    return cell;
  }
  // The name the player types, as the edit dialog hands it back.
  static void typeName(CCBPartsCellPvpDeckForm* cell, const std::string& text) {
    // The result call names no edit box, just the text, so the keyboard must first be opened on
    // this cell's box for the text to reach it.
    cell->getEditBox()->openKeyboard();
    nativeSetEditTextDialogResult(text.c_str());
  }
  // Looks through the scene's direct children and returns the first popup, or null if there is
  // none. The child array itself is checked too, because a node without children may have no
  // array.
  CCBPartsPopupMaster* shownPopup() const {
    CCArray* children = scene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) return popup;
    }
    return nullptr;
  }
  // Measures by really setting the text on the given label, so the label keeps the measured string
  // afterwards. Copy the shown text before calling this if it is still needed.
  static float width(CCLabelTTF* label, const std::string& text) {
    label->setString(text.c_str());
    return label->getContentSize().width;
  }

  std::vector<Work::PvpDeck> m_decks;
  Heard m_heard;
};

TEST_F(PvpDeckPagesTest, ThePageShowsGroupedNumbersCostAndTheActiveMark) {
  CCBPartsCellPvpDeckForm* first = addCell(0);
  CCBPartsCellPvpDeckForm* second = addCell(1);
  ASSERT_TRUE(first && second);
  EXPECT_STREQ("12,345", first->getFrontAttackLabel()->getString());
  EXPECT_STREQ("999", first->getFrontDefenceLabel()->getString());
  EXPECT_STREQ("1,234,567", first->getTotalAttackLabel()->getString());
  EXPECT_STREQ("1,000", first->getTotalDefenceLabel()->getString());
  EXPECT_STREQ("35/120", first->getCostLabel()->getString());
  EXPECT_FALSE(first->getSelectMark()->isVisible());
  EXPECT_TRUE(second->getSelectMark()->isVisible());
  EXPECT_STREQ("デッキ1", first->getNameLabel()->getString());
}

TEST_F(PvpDeckPagesTest, ALongNameIsCutByWholeCharactersAndTheCutNameIsSaved) {
  // Forty wide letters are far more than 100 points can hold, which forces a cut. The name is
  // replaced before addCell(), since the cell fits it when it receives the deck.
  m_decks[0].name = std::string(40, 'W');
  CCBPartsCellPvpDeckForm* cell = addCell(0);
  ASSERT_NE(nullptr, cell);
  CCLabelTTF* name = cell->getNameLabel();
  // This has to be a copy: width() below overwrites the label's text.
  const std::string shown = name->getString();
  ASSERT_FALSE(shown.empty());
  ASSERT_LT(shown.size(), 40u);
  EXPECT_LT(name->getContentSize().width, kBackgroundWidth / 2);
  // Together with the check above, this pins the cut to the longest name that fits: the shown text
  // is under the limit, and one more letter reaches or passes it.
  EXPECT_GE(width(name, shown + "W"), kBackgroundWidth / 2) << "one character more would not fit";

  // Twenty characters of three UTF-8 bytes each, 60 bytes in all. A cut by bytes could leave a
  // length that is not a multiple of three, which the check on saved.size() would catch.
  const std::string typed = "あいうえおかきくけこさしすせそたちつてと";
  typeName(cell, typed);
  ASSERT_EQ(1u, m_heard.names.size());
  // Drops the "1:" that the recorder puts in front. Two characters are right as long as the deck
  // number has a single digit.
  const std::string saved = m_heard.names[0].substr(2);
  EXPECT_EQ("1:", m_heard.names[0].substr(0, 2));
  EXPECT_EQ(0u, typed.find(saved)) << "a cut from the end";
  EXPECT_EQ(0u, saved.size() % 3) << "never inside a character";
  EXPECT_LT(saved.size(), typed.size());
  EXPECT_STREQ(saved.c_str(), cell->getNameLabel()->getString());
  EXPECT_TRUE(cell->getNameLabel()->isVisible());
  EXPECT_STREQ("", cell->getEditBox()->getText()) << "the box is emptied after editing";
}

TEST_F(PvpDeckPagesTest, AnEmptyNameKeepsTheOldOneWithAPopupWhileSpacesAreAName) {
  CCBPartsCellPvpDeckForm* cell = addCell(0);
  ASSERT_NE(nullptr, cell);
  typeName(cell, "");
  CCBPartsPopupMaster* popup = shownPopup();
  ASSERT_NE(nullptr, popup);
  ASSERT_NE(nullptr, popup->getContainerStringLabel());
  EXPECT_STREQ(CCBPartsCellPvpDeckForm::kEmptyNameText, popup->getContainerStringLabel()->getString());
  EXPECT_STREQ("デッキ1", cell->getNameLabel()->getString());
  // The popup has to leave the scene here, or shownPopup() would find it again after the second
  // edit and the null check would fail.
  popup->removeFromParent();

  typeName(cell, "   ");
  EXPECT_EQ(nullptr, shownPopup());
  EXPECT_STREQ("   ", cell->getNameLabel()->getString());
  // The refused empty name still produces a call, carrying the old name, so two entries are
  // expected. Spaces are passed on untrimmed.
  EXPECT_EQ((std::vector<std::string>{ "1:デッキ1", "1:   " }), m_heard.names);
}

TEST_F(PvpDeckPagesTest, EditingStartsFromTheStoredNameOfTheDeck) {
  CCBPartsCellPvpDeckForm* cell = addCell(0);
  ASSERT_NE(nullptr, cell);
  // Calls the begin callback directly, without a dialog. Deck 1 is used because it is the one deck
  // with a stored row.
  cell->editBoxEditingDidBegin(cell->getEditBox());
  EXPECT_STREQ("一軍", cell->getEditBox()->getText()) << "the table's name, not the one shown";
  EXPECT_FALSE(cell->getNameLabel()->isVisible());
}

TEST_F(PvpDeckPagesTest, PagesAreFilledOneByOneFromTheDeckOfTheirIndex) {
  using Zorvik::CCB::Parts::List::CCBPartsListPvpDeckForm;
  auto* list = dynamic_cast<CCBPartsListPvpDeckForm*>(
      Util::loadCustomParts(CCBPartsListPvpDeckForm::kLayout, CCBPartsListPvpDeckForm::kLayout,
                            CCBPartsListPvpDeckFormBuilderLoader::loader()));
  ASSERT_NE(nullptr, list);
  scene()->addChild(list);
  list->setDecks(&m_decks);
  // The starting page is set before createList(), which takes it as the focus. Index 2 means the
  // third deck.
  list->setInitIndex(2);
  list->setDelegate(&m_heard);
  list->createList(1);
  EXPECT_EQ(2, list->getFocusIndex());
  ASSERT_NE(nullptr, list->getCell(0));
  // createList() makes page 0 although the focus is on page 2, but leaves its text unfilled.
  // Filling is the work of updateListNode().
  EXPECT_STRNE("デッキ1", list->getCell(0)->getNameLabel()->getString()) << "page 0 is made, not filled";

  // The second argument is the page index, counted from zero, so 2 fills from the deck numbered 3.
  // Page 1 stays null, which shows that filling one page doesn't make its neighbours.
  list->updateListNode(1, 2);
  ASSERT_NE(nullptr, list->getCell(2));
  EXPECT_STREQ("デッキ3", list->getCell(2)->getNameLabel()->getString());
  EXPECT_EQ(nullptr, list->getCell(1));
  // Pages stand side by side at the 320 point page width, so index 2 lies at 2 * 320 = 640.
  EXPECT_FLOAT_EQ(640.0f, list->getCell(2)->getPositionX());

  list->updateListNode(1, 1);
  list->updateListNode(1, 0);
  EXPECT_STREQ("デッキ2", list->getCell(1)->getNameLabel()->getString());
  EXPECT_STREQ("デッキ1", list->getCell(0)->getNameLabel()->getString());
  EXPECT_EQ(2, list->getCell(1)->getDeckNo());
  // With five decks the last valid index is 4, so 5 is the first one past the end. The call must
  // leave that page unmade.
  list->updateListNode(1, 5);
  EXPECT_EQ(nullptr, list->getCell(5)) << "no sixth deck";

  // No text was typed, so ending the edit reports the name the page already has. The single entry
  // also shows that filling the pages above reported no names.
  list->getCell(2)->editBoxEditingDidEnd(list->getCell(2)->getEditBox());
  EXPECT_EQ(std::vector<std::string>{ "3:デッキ3" }, m_heard.names) << "a page's name goes through the list";
}

TEST_F(PvpDeckPagesTest, ACooperationCellGivesItsSizeToItsBackground) {
  LayoutNode background("CCScale9Sprite");
  // The plate starts at 265 by 40, unlike the 280 by 70 set later, so the final check can't pass
  // on the layout's own size.
  background.member("ccbBackGround_", kCCBTargetTypeDocumentRoot).propSize("preferedSize", 265, 40, kCCBSizeTypeAbsolute);
  LayoutNode root(CCBPartsCellPvpDeckCooperationSkill::kLayout);
  writeLayout(CCBPartsCellPvpDeckCooperationSkill::kLayout,
              root.contentSize(265, 40).child(background).child(label("ccbSkillName_")).child(label("ccbSkillEffect_")));
  CCBPartsCellPvpDeckCooperationSkill* cell = CCBPartsCellPvpDeckCooperationSkill::createFromCCB();
  ASSERT_NE(nullptr, cell);
  cell->setContentSize(CCSize(280, 70));
  EXPECT_FLOAT_EQ(280.0f, cell->getContentSize().width);
  // The background was added to the root first, so it is child 0. Reordering the children in this
  // layout would break the lookup.
  auto* plate = dynamic_cast<CCScale9Sprite*>(cell->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, plate);
  EXPECT_FLOAT_EQ(70.0f, plate->getPreferredSize().height);
}

}  // namespace
