// @file Tests of the card orders of the card lists and of the warnings a sale raises.
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/ScopedDeckCardSort.h"
#include "Classes/Work/SellChecker.h"
#include "data/master/card/MCardEvolution.h"
#include "data/user/IUser.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserDeckData.h"
#include "data/user/UserDataManager.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Work::SellChecker;
using Work::SellWarning;

// The limitBreakCount stays at its default, so a card meant for another stage has to set it before
// it is inserted.
IUserCard card(const char* id, int kind, int offense = 0, int defense = 0, int cost = 0) {
  IUserCard row;
  row.userId = kMyUserId;
  std::strcpy(row.userCardId, id);
  row.cardId = kind;
  row.offense = offense;
  row.defense = defense;
  row.cost = cost;
  return row;
}

// Evolution rows of kinds 1 to 4 at stage 0: N, R, SR, SSR; kind 2 at stage 1 is R+.
class CardRowsTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MCardEvolution>();
    const int rarities[] = { 1, 11, 21, 31 };
    for (int kind = 1; kind <= 4; ++kind) {
      MCardEvolution row;
      row.cardId = kind;
      row.rarityType = rarities[kind - 1];
      insertRow(row);
    }
    // A second row for kind 2, told apart only by its stage. A rarity lookup therefore has to use
    // both the kind and the card's limitBreakCount.
    MCardEvolution awakened;
    awakened.cardId = 2;
    awakened.limitBreakCount = 1;
    awakened.rarityType = 12;
    insertRow(awakened);
  }
};

class ScopedDeckCardSortTest : public CardRowsTest {
 protected:
  void SetUp() override {
    CardRowsTest::SetUp();
    // id, kind, offense, defense, cost; level, bond points and insertion time below.
    add(card("a", 1, 100, 100, 10), 5, 30, "2020-01-03T00:00:00");
    add(card("b", 3, 300, 0, 12), 9, 10, "2020-01-01T00:00:00");
    add(card("c", 2, 0, 250, 8), 1, 50, "2020-01-05T00:00:00");
    add(card("d", 4, 150, 50, 10), 5, 30, "2020-01-03T00:00:00");  // ties with a on level, bond and time
  }
  // The card is taken by value, so the extra fields are filled in on a copy that then goes to the
  // end of the list. That place decides ties.
  void add(IUserCard row, int level, int beloved, const char* inserted) {
    row.level = level;
    row.cardBelovedPoint = beloved;
    std::strcpy(row.insertDatetime, inserted);
    m_cards.push_back(row);
  }
  // Sorts a copy, so each type starts again from the order a, b, c, d and no case depends on the
  // one before.
  std::string order(int type) {
    std::vector<IUserCard> cards = m_cards;
    Work::ScopedDeckCardSort::doSort(cards, type);
    std::string ids;
    for (const IUserCard& row : cards) ids += row.userCardId;
    return ids;
  }
  std::vector<IUserCard> m_cards;
};

TEST_F(ScopedDeckCardSortTest, OrdersByEachPickerRowKeepingTies) {
  struct Case {
    int type;
    const char* expected;
  };
  // From type 1 on, odd types put the highest first and even types the lowest. Ties keep list
  // order in both directions: by power, type 1 gives b 300, c 250, then a and d at 200, and type 2
  // gives a, d, c, b. Type 2 is thus not type 1 reversed, which would put d before a.
  const Case cases[] = {
    { 0, "cadb" },                   // newest first
    { 1, "bcad" }, { 2, "adcb" },    // power 200, 300, 250, 200
    { 3, "badc" }, { 4, "cadb" },    // cost
    { 5, "dbca" }, { 6, "acbd" },    // rarity of the evolution row
    { 7, "badc" }, { 8, "cadb" },    // level
    { 9, "bdac" }, { 10, "cadb" },   // offense
    { 11, "cadb" }, { 12, "bdac" },  // defense
    { 13, "cadb" }, { 14, "badc" },  // bond points
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, order(c.type)) << c.type;
  EXPECT_EQ(0u, assertionsContaining("Illegal eDECK_SORT_TYPE"));
}

TEST_F(ScopedDeckCardSortTest, AnUnknownOrderIsReportedAndKeepsTheList) {
  // The values just outside the range 0 to 14 are covered on both sides. Each call logs once,
  // which makes the three messages counted below.
  for (int type : { -1, 15, 18 }) EXPECT_EQ("abcd", order(type)) << type;
  EXPECT_EQ(3u, assertionsContaining("Illegal eDECK_SORT_TYPE"));
}

class SellCheckerTest : public CardRowsTest {
 protected:
  void SetUp() override {
    CardRowsTest::SetUp();
    createMasterTable<IUserCard>();
    createMasterTable<IUserDeck>();
    createMasterTable<IUserDeckCard>();
    createMasterTable<IUser>();
  }
  static std::string flags(const char* id) {
    SellWarning w;
    // Starting from 1 shows that the check resets each flag itself, even when it finds no card.
    w.rareFlag = w.superRareFlag = w.kizunaBurstFlag = w.backFlag = w.partnerFlag = 1;  // cleared first
    SellChecker::checkWarning(id, w);
    std::string text;
    for (unsigned char flag : { w.rareFlag, w.superRareFlag, w.kizunaBurstFlag, w.backFlag, w.partnerFlag }) {
      text += flag ? '1' : '0';
    }
    return text;
  }
};

// Rarity comes from the evolution row of the card's kind and stage: r is kind 2 at stage 1, type
// 12, and raises only the rare flag, while types 21 and 31 raise both. The other cards are of kind
// 1, which raises no rarity flag, so each of them shows a single cause.
TEST_F(SellCheckerTest, FlagsRarityBurstBackFormationAndPartner) {
  insertRow(card("n", 1));
  IUserCard awakened = card("r", 2);
  awakened.limitBreakCount = 1;
  insertRow(awakened);
  insertRow(card("sr", 3));
  insertRow(card("ssr", 4));
  IUserCard burst = card("burst", 1);
  std::strcpy(burst.kizunaBurstStartDatetime, "2020-06-15T02:00:00");  // ten hours ago
  insertRow(burst);
  IUserCard over = card("over", 1);
  std::strcpy(over.kizunaBurstStartDatetime, "2020-06-13T12:00:00");  // two days ago
  insertRow(over);
  insertRow(card("back", 1));
  insertRow(card("front", 1));
  insertRow(card("partner", 1));
  IUserDeck deck;
  deck.userId = kMyUserId;
  deck.deckNo = 1;
  insertRow(deck);
  // Both cards sit in the same deck, and only the formation type differs: 3 raises the back flag
  // and 1 does not.
  for (auto [id, formation] : { std::pair { "back", 3 }, std::pair { "front", 1 } }) {
    IUserDeckCard row;
    row.userId = kMyUserId;
    row.deckNo = 1;
    row.formationType = formation;
    std::strcpy(row.userCardId, id);
    insertRow(row);
  }
  IUser me;
  std::strcpy(me.partnerUserCardId, "partner");
  // The partner is read from the user data held by the manager, so the record is set there and not
  // inserted as a table row.
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(me);
  Data::IUserDeckData::setPvpSeasonStatusSource([] { return 2; });  // the back formation shows

  struct Case {
    const char* id;
    const char* expected;  // rare, super rare, burst, back, partner
  };
  const Case cases[] = {
    { "n", "00000" },     { "r", "10000" },     { "sr", "11000" },     { "ssr", "11000" },
    { "burst", "00100" }, { "over", "00000" },  { "back", "00010" },   { "front", "00000" },
    { "partner", "00001" },
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, flags(c.id)) << c.id;
  // The source is static and would outlive this test, so it is taken away again. The EXPECT checks
  // above do not leave the test on failure, so this line is still reached after one.
  Data::IUserDeckData::setPvpSeasonStatusSource(nullptr);
}

// Three ways to find nothing: a card whose kind 9 has no evolution row, an id with no card, and a
// null id. As flags starts from all ones, "00000" means the warnings were cleared and not merely
// left alone.
TEST_F(SellCheckerTest, AMissingCardOrEvolutionRowWarnsOfNothing) {
  insertRow(card("lost", 9));  // no evolution row
  EXPECT_EQ("00000", flags("lost"));
  EXPECT_EQ("00000", flags("nobody"));
  EXPECT_EQ("00000", flags(nullptr));
}

}  // namespace
}  // namespace userdatatest
