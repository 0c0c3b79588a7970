// @file The raid party screens' rules without a scene: the composition menu and its class texts, the rescue tabs, the number and skill texts, and the picker's rows with their tags, filter, taps and party.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/raid/deck/RaidDeckCardSelectRows.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"

namespace {

// Checks the text and lookup rules of the party screens and the row model of the card picker,
// using plain values and no scene. The RaidDeckRules tests compare fixed inputs with expected
// results, including unknown classes, tabs and rows, whose fallbacks callers rely on. The last
// test takes one RaidDeckCardSelectRows object through filtering, lookup, clearing and party
// building; its steps depend on each other and must stay in this order.
TEST(RaidDeckRulesTest, TheMenuOffersFourRowsAndTheRescueRowsNameTheClass) {
  EXPECT_EQ((std::vector<std::string> { "編成メニュー", "おすすめ", "攻撃重視", "防御重視" }), RaidDeckRules::compositionTexts(0));
  EXPECT_EQ((std::vector<std::string> { "編成メニュー", "おすすめ(ﾛｰｽﾞ優先)", "攻撃重視(ﾛｰｽﾞ優先)", "防御重視(ﾛｰｽﾞ優先)" }),
            RaidDeckRules::compositionTexts(1));
  EXPECT_EQ("おすすめ(ﾘﾘｨ優先)", RaidDeckRules::compositionTexts(2)[1]);
  EXPECT_EQ(RaidDeckRules::compositionTexts(0), RaidDeckRules::compositionTexts(7));
  const int types[] = { 0, 1, 3, 4, -1, -1 };
  // Row -1 cannot index the array, so it borrows entry 4, which also expects -1. Rows on either
  // side of the menu thus give no type, and type 2 is skipped between rows 1 and 2.
  for (int row = -1; row <= 4; ++row) EXPECT_EQ(types[row < 0 ? 4 : row], RaidDeckRules::compositionType(row)) << row;
  EXPECT_EQ(2, RaidDeckRules::compositionRowOfType(3));
  EXPECT_EQ(0, RaidDeckRules::compositionRowOfType(2)) << "cooperation skills are not offered";
}

TEST(RaidDeckRulesTest, TabsClassesHintsAndBackgrounds) {
  struct Case {
    int tab, attribute;
    const char* hint;
    const char* background;
  };
  const Case cases[] = {
    { 2000, 2, "rescue_deck_form_hint_lily", "ui_rescue_event_deck_bg_lily.png" },
    { 2001, 1, "rescue_deck_form_hint_rose", "ui_rescue_event_deck_bg_rose.png" },
    { 2002, 3, "rescue_deck_form_hint_sunflower", "ui_rescue_event_deck_bg_sunflower.png" },
  };
  // Tab and class are checked in both directions, so the two mappings stay inverse for the three
  // known pairs.
  for (const Case& c : cases) {
    EXPECT_EQ(c.attribute, RaidDeckRules::classOfTab(c.tab));
    EXPECT_EQ(c.tab, RaidDeckRules::tabOfClass(c.attribute));
    EXPECT_STREQ(c.hint, RaidDeckRules::hintKey(c.attribute));
    EXPECT_STREQ(c.background, RaidDeckRules::backgroundImage(c.attribute));
  }
  // An unknown tab gives class 0, and class 0 leads back to the first tab, 2000. Hints fall back
  // to the lily text as well, but the background has no fallback and returns null, which a caller
  // has to handle.
  EXPECT_EQ(0, RaidDeckRules::classOfTab(2003));
  EXPECT_EQ(2000, RaidDeckRules::tabOfClass(0));
  EXPECT_STREQ("rescue_deck_form_hint_lily", RaidDeckRules::hintKey(9));
  EXPECT_EQ(nullptr, RaidDeckRules::backgroundImage(0));
  // The order follows tabs 2000, 2001 and 2002, not the class numbers.
  EXPECT_EQ((std::vector<int> { 2, 1, 3 }), RaidDeckRules::classesInTabOrder());
}

TEST(RaidDeckRulesTest, NumberAndSkillTexts) {
  EXPECT_EQ("1,234/2,000", RaidDeckRules::costText(1234, 2000));
  EXPECT_EQ("999", RaidDeckRules::digits(999));
  EXPECT_EQ("1,000,000", RaidDeckRules::digits(1000000));
  EXPECT_EQ("スキル一覧:0", RaidDeckRules::skillCountText(0));
  EXPECT_EQ("他3名", RaidDeckRules::restMemberText(3));
  EXPECT_EQ("Lv. 7", RaidDeckRules::skillLevelText(7));
  // An empty second text adds no line break; the break appears only between two texts.
  EXPECT_EQ("攻撃", RaidDeckRules::skillContentText("攻撃", ""));
  EXPECT_EQ("攻撃\n防御", RaidDeckRules::skillContentText("攻撃", "防御"));
  // 200 three-byte characters: cut at 255 bytes, on a whole character.
  std::string longText;
  // The text is 600 bytes long, and 255 bytes hold exactly 85 of its characters. The null second
  // text is accepted like an empty one.
  for (int i = 0; i < 200; ++i) longText += "あ";
  const std::string cut = RaidDeckRules::skillContentText(longText.c_str(), nullptr);
  EXPECT_EQ(255u, cut.size());
  EXPECT_EQ(0u, cut.size() % 3);
}

// Derives both ids from one number, so card 3 is uc3 with card id 1003. The filter below works on
// card ids while the lookups use the user card ids, and this keeps the two in step.
Work::RaidCard row(int id, bool inDeck, int number, bool grey = false) {
  Work::RaidCard card;
  std::snprintf(card.card.userCardId, sizeof card.card.userCardId, "uc%d", id);
  card.card.cardId = 1000 + id;
  card.isInDeck = inDeck;
  card.deckNumber = number;
  card.isGrayOut = grey;
  return card;
}

TEST(RaidDeckRulesTest, RowsTagFiveARowKeepFilteredCardsAndSaveThePartyInListOrder) {
  Work::RaidCardListData list;
  // List order 1..7; the party holds 6 (slot 1), 2 (slot 2) and 5 (slot 3); 4 is grey.
  list.cards = { row(1, false, 0), row(2, true, 2), row(3, false, 0), row(4, false, 0, true),
                 row(5, true, 3), row(6, true, 1), row(7, false, 0) };
  // The filter keeps every card but 3 and 5 (a party card).
  RaidDeckCardSelectRows rows([](const IUserCard& card, int filter) {
    return filter == RaidDeckCardSelectRows::kFilterAll || (card.cardId != 1003 && card.cardId != 1005);
  });
  // Returns the ids of visible party cards in list order, not slot order: uc2 comes before uc6
  // although uc6 has slot 1. Party card uc5 is missing because the filter hides it.
  EXPECT_EQ((std::vector<std::string> { "uc2", "uc6" }), rows.build(&list, 2));
  EXPECT_EQ(1, rows.getRowCount());
  // Cards 1, 2, 4, 6 and 7 remain and fill one row of five, so the tags run without a gap over the
  // filtered cards.
  const std::vector<int> tags { 50000, 50001, 50002, 50003, 50004 };
  std::vector<int> seen;
  for (const auto& entry : rows.getInfos()) seen.push_back(entry.first);
  EXPECT_EQ(tags, seen);
  const RaidDeckCardSelectRows::ThumbnailInfo* sixth = rows.find(50003);
  ASSERT_NE(nullptr, sixth);
  // The tag counts visible cards, while index is the position in the full list: 50003 is the
  // fourth visible card, uc6, which sits at index 5.
  EXPECT_EQ(5, sixth->index);
  EXPECT_EQ(RaidDeckCardSelectRows::kDisplayParty, sixth->displayType);
  EXPECT_EQ(1, sixth->number);
  EXPECT_EQ(nullptr, rows.find(50010));

  EXPECT_EQ(nullptr, rows.findTappable(&list, "uc4")) << "grey";
  EXPECT_EQ(nullptr, rows.findTappable(&list, "uc3")) << "filtered out";
  ASSERT_NE(nullptr, rows.findTappable(&list, "uc7"));

  // Resets the slot numbers shown on the rows, but the party flags in the list remain, so the
  // party below still has its three members.
  rows.clearSelection();
  EXPECT_EQ(0, rows.find(50003)->number);
  const std::vector<IUserCard> party = rows.party(&list, 10);
  // The result is filled up to the requested ten slots, with card id 0 in those left over.
  ASSERT_EQ(10u, party.size());
  EXPECT_STREQ("uc2", party[0].userCardId);
  EXPECT_STREQ("uc5", party[1].userCardId) << "the hidden party card is saved too";
  EXPECT_STREQ("uc6", party[2].userCardId);
  for (size_t slot = 3; slot < party.size(); ++slot) EXPECT_EQ(0, party[slot].cardId) << slot;
  EXPECT_EQ(2, rows.getRowCount()) << "seven cards, five a row";
  // Tags jump by ten from one row to the next, so 50010 is the first card of the second row. It
  // was null while the filter left a single row.
  EXPECT_EQ(1, rows.find(50010)->row);
}

}  // namespace
