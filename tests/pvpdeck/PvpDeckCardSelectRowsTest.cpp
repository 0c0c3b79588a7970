// @file The back picker's thumbnails apart from its table: rows of five keyed by slot, position labels from the deck, the sort's order, and which taps add or remove a back card.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/pvpdeck/PvpDeckCardSelectRows.h"

namespace {

// Card N gets the id "uc-N", card id 40 + N and attack 1000 - N, so card 1 attacks with 999 and
// card 4 with 996. An ascending attack sort therefore reverses the order of creation.
Work::EditDeckCard editCard(int number) {
  Work::EditDeckCard row;
  std::snprintf(row.userCard.userCardId, sizeof row.userCard.userCardId, "uc-%d", number);
  row.userCard.cardId = 40 + number;
  row.userCard.offense = 1000 - number;  // the later cards attack less
  return row;
}

// Wraps a list row as a deck entry with the same user card. The deck group it is pushed into,
// front or back, decides the label its thumb gets.
Work::PvpDeckCard placed(const Work::EditDeckCard& row) {
  Work::PvpDeckCard card;
  card.userCard = row.userCard;
  return card;
}

TEST(PvpDeckCardSelectRowsTest, ElevenCardsMakeThreeRowsTheLastWithOneThumb) {
  std::vector<Work::EditDeckCard> list;
  for (int i = 1; i <= 11; ++i) list.push_back(editCard(i));
  PvpDeckCardSelectRows rows;
  rows.build(&list, Work::PvpDeck(), PvpDeckCardSelectRows::kFilterAll, 9);
  EXPECT_EQ(3, rows.getRowCount());
  EXPECT_EQ(11u, rows.getRecords().size());
  // A key is 50000 + 10 * row + column. Eleven cards fill rows 0 and 1, so the eleventh lands on
  // 50020, and 50014 is the last thumb of row 1.
  ASSERT_NE(nullptr, rows.find(50020)) << "row 2, column 0";
  EXPECT_EQ(nullptr, rows.find(50021));
  EXPECT_NE(nullptr, rows.find(50014));
  EXPECT_EQ(nullptr, rows.find(50005)) << "five to a row";
}

TEST(PvpDeckCardSelectRowsTest, TheSortOrdersTheListAndTheDeckGivesThePositionLabels) {
  std::vector<Work::EditDeckCard> list { editCard(1), editCard(2), editCard(3), editCard(4) };
  // Taken before the sort, this index is uc-4, which ends up first in the list.
  list[3].disabled = true;
  Work::PvpDeck deck;
  deck.frontCards.push_back(placed(list[0]));
  deck.backCards.push_back(placed(list[1]));
  PvpDeckCardSelectRows rows;
  // build() sorts the caller's vector in place: attacks 999, 998, 997, 996 become 996 to 999. List
  // indexes used after this call refer to the new order.
  rows.build(&list, deck, PvpDeckCardSelectRows::kFilterAll, 10);  // attack, lowest first
  ASSERT_EQ(4u, list.size());
  EXPECT_STREQ("uc-4", list[0].userCard.userCardId);
  EXPECT_STREQ("uc-1", list[3].userCard.userCardId);
  // By key: uc-4 (greyed), uc-3, uc-2 (back), uc-1 (front).
  const std::vector<int> positions { 0, 0, 3, 1 };
  for (int column = 0; column < 4; ++column) {
    const PvpDeckCardSelectRows::Record* record = rows.find(50000 + column);
    ASSERT_NE(nullptr, record) << column;
    // The record points into the sorted list, so with a single row the index equals the column.
    EXPECT_EQ(column, record->cardIndex);
    EXPECT_EQ(positions[static_cast<size_t>(column)], record->position) << column;
  }
  EXPECT_TRUE(rows.find(50000)->greyed);

  struct Tap {
    int key;
    PvpDeckCardSelectRows::TapResult result;
    int position;
  };
  const Tap taps[] = {
    { 50000, PvpDeckCardSelectRows::kTapIgnored, 0 },  // greyed
    { 50003, PvpDeckCardSelectRows::kTapIgnored, 1 },  // front
    { 50001, PvpDeckCardSelectRows::kTapAdd, 3 },
    { 50001, PvpDeckCardSelectRows::kTapRemove, 0 },
    { 50002, PvpDeckCardSelectRows::kTapRemove, 0 },
    { 50009, PvpDeckCardSelectRows::kTapIgnored, -1 },  // no thumb there
  };
  // The taps share one state, so their order counts: 50001 is added by the first tap and removed
  // by the second, while 50002 starts as a back card and goes at its first tap. A position of -1
  // skips the lookup, as no record exists for that key.
  for (const Tap& tap : taps) {
    EXPECT_EQ(tap.result, rows.tap(tap.key)) << tap.key;
    if (tap.position >= 0) {
      EXPECT_EQ(tap.position, rows.find(tap.key)->position) << tap.key;
    }
  }

  // After the sort, index 0 is uc-4. Refreshing takes over the changed flag without a new build(),
  // so the thumb that ignored its tap above now accepts one.
  list[0].disabled = false;
  rows.refreshGreyed(list);
  EXPECT_EQ(PvpDeckCardSelectRows::kTapAdd, rows.tap(50000)) << "no longer greyed";
}

}  // namespace
