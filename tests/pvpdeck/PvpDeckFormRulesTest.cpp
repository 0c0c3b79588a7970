// @file The party screens' rules without a scene: footer buttons, the auto-form picker and its summary, sorts and slot keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/pvpdeck/PvpDeckFormRules.h"

namespace {

// The card itself is the same each time, because the footer depends on which groups are filled and
// not on what is in them.
Work::PvpDeckCard deckCard(int formation) {
  Work::PvpDeckCard card;
  card.formationType = formation;
  card.userCard.cardId = 40;
  return card;
}

// An active deck allows neither button. An idle one can be cleared with a card in any group but
// used only with a front card, so a deck with just a back card gives canClear true and canUse
// false.
TEST(PvpDeckFormRulesTest, TheFooterClearsAnyFilledIdleDeckAndUsesOnlyOneWithFrontCards) {
  struct Case {
    const char* name;
    bool active;
    bool front;
    bool back;
    bool support;
    bool canClear;
    bool canUse;
  };
  const Case cases[] = {
    { "active and complete", true, true, true, false, false, false },
    { "empty", false, false, false, false, false, false },
    { "only back cards", false, false, true, false, true, false },
    { "only support cards", false, false, false, true, true, false },
    { "complete", false, true, true, false, true, true },
  };
  for (const Case& c : cases) {
    Work::PvpDeck deck;
    deck.active = c.active;
    if (c.front) deck.frontCards.push_back(deckCard(1));
    if (c.back) deck.backCards.push_back(deckCard(2));
    if (c.support) deck.supportCards.push_back(deckCard(3));
    // A deck also carries one flat list of its cards beside the three groups. It is filled to the
    // same count here so that both views agree; the formation passed is irrelevant, as only the
    // user card is taken.
    for (size_t i = 0; i < deck.frontCards.size() + deck.backCards.size() + deck.supportCards.size(); ++i) {
      deck.allCards.push_back(deckCard(1).userCard);
    }
    const PvpDeckFormRules::FooterState state = PvpDeckFormRules::footerState(deck);
    EXPECT_EQ(c.canClear, state.canClear) << c.name;
    EXPECT_EQ(c.canUse, state.canUse) << c.name;
  }
}

// Keeps the order of the entries, so comparing the texts also checks where each row stands.
std::vector<std::string> textsOf(const std::vector<PvpDeckFormRules::AutoFormEntry>& entries) {
  std::vector<std::string> texts;
  for (const auto& entry : entries) texts.push_back(entry.text);
  return texts;
}

TEST(PvpDeckFormRulesTest, ThePickerHasFivePlainRowsOutsideAnEventAndTheEventRowsAfterTheMenuRow) {
  const auto plain = PvpDeckFormRules::autoFormEntries({});
  EXPECT_EQ((std::vector<std::string>{ "編成メニュー", "おすすめ", "連携スキル重視", "攻撃重視", "防御重視" }), textsOf(plain));

  // One row per attribute goes in behind the menu row, in the order given: 3 first, then 1. That
  // moves the plain rows down by two, so an index has a meaning only together with the list it was
  // picked from.
  const auto event = PvpDeckFormRules::autoFormEntries({ 3, 1 });
  EXPECT_EQ((std::vector<std::string>{ "編成メニュー", "おすすめ（サンフラワー）", "おすすめ（ローズ）", "おすすめ", "連携スキル重視",
                                       "攻撃重視", "防御重視" }),
            textsOf(event));
  // index → kind; 0 and past the end run nothing, 4 is the cooperation variant.
  const std::vector<std::pair<int, int>> kinds = { { -1, 0 }, { 0, 0 }, { 1, 8 }, { 2, 6 }, { 3, 1 }, { 4, 2 }, { 6, 4 }, { 7, 0 } };
  // The list has seven entries, so 6 is the last valid index and 7 the first past the end. Kind 0
  // is also what the deck editor's autoForm() turns down.
  for (const auto& [index, kind] : kinds) EXPECT_EQ(kind, PvpDeckFormRules::autoFormKind(event, index)) << index;
}

// Rows of target type 2 have their text value read as a number and keep the table's order, giving
// 3, 1 unsorted. The middle row's "2" is dropped because its type is 1.
TEST(PvpDeckFormRulesTest, OnlyAttributeCorrectionsNameEventAttributes) {
  std::vector<MEffectCorrect> rows(3);
  rows[0].effectCorrectTargetType = 2;
  std::strcpy(rows[0].effectCorrectTargetValue, "3");
  rows[1].effectCorrectTargetType = 1;  // another kind of correction
  std::strcpy(rows[1].effectCorrectTargetValue, "2");
  rows[2].effectCorrectTargetType = 2;
  std::strcpy(rows[2].effectCorrectTargetValue, "1");
  EXPECT_EQ((std::vector<int>{ 3, 1 }), PvpDeckFormRules::eventAttributes(rows));
}

// The difference is after minus before: 11500 - 12000 gives -500 and 8300 - 8000 gives +300.
TEST(PvpDeckFormRulesTest, TheAutoFormSummarySignsEachDifference) {
  Work::PvpDeck before;
  before.offense = 12000;
  before.defense = 8000;
  Work::PvpDeck after;
  after.offense = 11500;
  after.defense = 8300;
  EXPECT_EQ("自動編成しました！\n攻撃力  12000  →  11500(-500)\n防御力  8000  →  8300(+300)",
            PvpDeckFormRules::autoFormMessage(before, after));
  // A deck compared with itself shows that zero also carries a plus sign.
  EXPECT_EQ("自動編成しました！\n攻撃力  12000  →  12000(+0)\n防御力  8000  →  8000(+0)",
            PvpDeckFormRules::autoFormMessage(before, before));
}

TEST(PvpDeckFormRulesTest, EachSortShowsItsStatusAndRowsHoldFiveKeyedThumbs) {
  const std::vector<std::pair<int, int>> statuses = { { 1, 4 }, { 4, 3 }, { 8, 1 }, { 10, 5 },
                                                      { 12, 6 }, { 0, 0 }, { 13, 0 }, { 14, 0 } };
  // Sorts 0, 13 and 14 give status 0, though 0 and 14 do have names, as the next checks show.
  for (const auto& [sort, status] : statuses) EXPECT_EQ(status, PvpDeckFormRules::statusTypeForSort(sort)) << sort;
  EXPECT_STREQ("新着順", PvpDeckFormRules::sortName(0));
  EXPECT_STREQ("親愛度低い順", PvpDeckFormRules::sortName(14));
  EXPECT_STREQ("", PvpDeckFormRules::sortName(15));

  // The key is 50000 + 10 * row + column, so row 2, column 0 gives 50020. With columns 0 to 4, the
  // step of ten keeps the rows apart.
  EXPECT_EQ(50020, PvpDeckFormRules::slotKey(2, 0));
  EXPECT_EQ(50004, PvpDeckFormRules::slotKey(0, 4));
  // The count rounds up: eleven cards need a third row, ten fill exactly two, and an empty list
  // has none.
  EXPECT_EQ(3, PvpDeckFormRules::rowCount(11));
  EXPECT_EQ(2, PvpDeckFormRules::rowCount(10));
  EXPECT_EQ(0, PvpDeckFormRules::rowCount(0));
}

}  // namespace
