// @file Tests of the question before an item is taken off its deck character: the deck it comes from, the names placed in the layout's text, and missing rows.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemRemoveConfirmContainer.h"

#include <cstring>

#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Confirm = CCBPartsVothItemRemoveConfirmContainer;

// Character 12 "アリス" holds item "u7" ("くま") in deck 2.
class VothItemRemoveConfirmTest : public RoomPartsTest {
 protected:
  // The container looks up the character and the item in their master rows and in the user's own
  // rows, and logs a missing one. Both kinds are therefore inserted for each, before any container
  // is made.
  void SetUp() override {
    RoomPartsTest::SetUp();
    MMinivothCharacter chara {};
    chara.minivothCharacterId = 12;
    std::strcpy(chara.name, "アリス");
    testsupport::insertRow(chara);
    IUserMinivothCharacter owned {};
    owned.userId = kMyUserId;
    owned.minivothCharacterId = 12;
    testsupport::insertRow(owned);
    MMinivothItem bear {};
    bear.minivothItemId = 7;
    std::strcpy(bear.name, "くま");
    testsupport::insertRow(bear);
    ownedItem("u7", 7);
    deck(2, 12);
    // The item row names deck 2 and deck 2 names character 12, so the user item id alone is enough
    // to reach the character's name.
    deckItem(2, 2, 1, "u7");
  }
  // The label text is part of the layout, so the file is written anew for each text and must be
  // written before the container is created from it.
  Confirm* shown(const std::string& text) {
    LayoutNode label = layouts::label("ccbLabelRemove_");
    label.propText("string", text);
    LayoutNode root(Confirm::kLayout);
    root.child(layouts::sprite("ccbCharaSprite_")).child(label);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Confirm::kLayout) + ".ccbi");
    Confirm* made = Confirm::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (made) m_scene->addChild(made);
    return made;
  }
};

TEST_F(VothItemRemoveConfirmTest, TheNamesGoOnlyIntoTheTwoTextConversions) {
  struct Case { const char* layout; const char* shown; };
  // The first conversion takes the character's name and the second the item's. A text with one
  // conversion gets the character only, while a text with "%d" or with three conversions must stay
  // exactly as it was.
  const Case cases[] = {
    { "%sから%sを外しますか？", "アリスからくまを外しますか？" },
    { "%sの装備を外しますか？", "アリスの装備を外しますか？" },
    { "%dから%sを外す", "%dから%sを外す" },
    { "%s%s%s", "%s%s%s" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    Confirm* confirm = shown(c.layout);
    ASSERT_NE(nullptr, confirm);
    confirm->createRemoveItemContainer("u7");
    EXPECT_STREQ(c.shown, confirm->getRemoveLabel()->getString());
    EXPECT_EQ(2, confirm->getDeck().deckNo);
    EXPECT_EQ("u7", confirm->getUserMinivothItemId());
  }
}

TEST_F(VothItemRemoveConfirmTest, AnItemInNoDeckLogsEachMissingRowInOrder) {
  Confirm* confirm = shown("%sから%sを外しますか？");
  ASSERT_NE(nullptr, confirm);
  // No row has this id, so no deck is found and the character id stays 0, which is the number in
  // the third message. The later lookups still run, and each logs its own message once.
  confirm->createRemoveItemContainer("gone");
  EXPECT_EQ(1u, assertionsContaining("Assert failed: そのアイテムは設定されていない userMinivothItemId gone"));
  EXPECT_EQ(1u, assertionsContaining("Assert failed: 未所持のアイテムの可能性があります userMinivothItemId gone"));
  EXPECT_EQ(1u, assertionsContaining("Assert failed: キャラクターを持っていない minivothCharacterId 0"));
  EXPECT_EQ(1u, assertionsContaining("Assert failed: ミニヴォスアイテムが見つからない"));
  EXPECT_EQ(1u, assertionsContaining("Assert failed: ミニヴォスキャラクターが見つからない"));
  // Both conversions are still replaced, by empty names, so the label never shows a raw "%s".
  EXPECT_STREQ("からを外しますか？", confirm->getRemoveLabel()->getString());
}

}  // namespace
}  // namespace minivothtest
