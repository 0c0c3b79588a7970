// @file Tests of the automatic-formation card order.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/ScopedCompositionSort.h"
#include "data/master/card/MCard.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Work::ScopedCompositionSort;

class ScopedCompositionSortTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MCard>();
    // Kinds 1 to 3 of attributes 1 to 3.
    for (int kind = 1; kind <= 3; ++kind) {
      MCard master;
      master.cardId = kind;
      master.attribute = kind;
      insertRow(master);
    }
    // id, kind, offense, defense, cost
    add("a", 1, 100, 100, 10);  // balance 20, offence 10, defence 10
    add("b", 2, 300, 0, 10);    // balance 30, offence 30, defence 0
    add("c", 3, 0, 250, 10);    // balance 25, offence 0, defence 25
    add("d", 3, 199, 1, 10);    // balance 20 (a tie with a), offence 19
    add("e", 2, 25, 0, 0);      // cost 0 counts as 1: balance 25, offence 25
  }
  void add(const char* id, int kind, int offense, int defense, int cost) {
    IUserCard card;
    std::strcpy(card.userCardId, id);
    card.cardId = kind;
    card.offense = offense;
    card.defense = defense;
    card.cost = cost;
    m_cards.push_back(card);
  }
  std::string order(int type) {
    std::vector<IUserCard> cards = m_cards;
    ScopedCompositionSort::doSort(cards, type);
    std::string ids;
    for (const IUserCard& card : cards) ids += card.userCardId;
    return ids;
  }
  std::vector<IUserCard> m_cards;
};

TEST_F(ScopedCompositionSortTest, OrdersByTheRatioOfTheTypeKeepingTies) {
  struct Case {
    int type;
    const char* expected;
  };
  const Case cases[] = {
    { 1, "bcead" }, { 3, "bedac" }, { 4, "cabde" },       // ratios, highest first, ties in list order
    { 6, "abced" }, { 7, "becad" }, { 8, "cdbea" },       // the attribute's cards first
    { 2, "abcde" }, { 5, "abcde" },                       // the order kept
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, order(c.type)) << c.type;
  EXPECT_EQ(0u, assertionsContaining("Illegal kSortCompositionType"));
}

TEST_F(ScopedCompositionSortTest, AnUnknownTypeIsReportedAndKeepsTheOrder) {
  for (int type : { 0, 9, -1 }) EXPECT_EQ("abcde", order(type)) << type;
  EXPECT_EQ(3u, assertionsContaining("Illegal kSortCompositionType"));
}

}  // namespace
}  // namespace userdatatest
