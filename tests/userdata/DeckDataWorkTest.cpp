// @file Tests of the deck table set and the deck facade: season filter, card-id lists, adds, moves and repairs.
#include <cstring>
#include <string>
#include <vector>

#include "data/user/UserDataManager.h"
#include "data/work/DeckDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::DeckDataWork;
using Data::IUserDeckData;

// Checks how deck cards are loaded, filtered, moved and repaired, and how the card-id lists of
// each deck follow them. SetUp stores two decks and five cards, which are read through the facade
// and through the shared table set beneath it. Changes made by the facade also rebuild the id
// lists, whereas changes made directly on the table set do not. Cards of formation 3 are visible
// through the facade only while a season runs, but the table set shows them at all times, so tests
// compare the two views.
IUserDeckCard deckCard(int deckNo, int formationType, const char* userCardId, int dispNo = 1) {
  IUserDeckCard card;
  card.userId = kMyUserId;
  card.deckNo = deckNo;
  card.formationType = formationType;
  card.dispNo = dispNo;
  std::strcpy(card.userCardId, userCardId);
  std::strcpy(card.insertDatetime, "2020-01-01T00:00:00");
  return card;
}

// The card-id lists stay empty here, because loading derives them from the card rows.
IUserDeck deck(int deckNo, int useType, int active) {
  IUserDeck row;
  row.userId = kMyUserId;
  row.deckNo = deckNo;
  row.useType = useType;
  row.activeFlg = active;
  return row;
}

// Installed as the season status source, this makes the formation 3 cards visible.
int seasonRunning() { return 2; }

std::vector<std::string> idsOf(const std::vector<IUserDeckCard>& cards) {
  std::vector<std::string> ids;
  for (const IUserDeckCard& card : cards) ids.push_back(card.userCardId);
  return ids;
}

class DeckDataWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<IUserDeckCard>();
    createMasterTable<IUserDeck>();
    createMasterTable<IUserCard>();
    createMasterTable<IUserCardDictionary>();
    insertRow(deck(1, 1, 1));
    insertRow(deck(2, 2, 1));
    // Deck 1 holds a and c in formation 1, b in formation 2 and s in formation 3, while d belongs
    // to deck 2. The formations are interleaved on purpose of order checks: a list must keep row
    // order within its formation.
    insertRow(deckCard(1, 1, "a"));
    insertRow(deckCard(1, 2, "b"));
    insertRow(deckCard(1, 3, "s"));
    insertRow(deckCard(1, 1, "c"));
    insertRow(deckCard(2, 1, "d"));
  }
  // Gives direct access to the table set behind the facade, for counting hidden cards and for
  // changes that bypass the list rebuild.
  static IUserDeckData* decks() { return Data::UserDataManager::sharedManager()->getUserDeckData(); }
  // Returns a copy, so changing it has no effect until it is passed to a setter. A failed lookup
  // is reported, but the test continues with a default deck.
  IUserDeck cachedDeck(int deckNo) {
    IUserDeck found;
    EXPECT_TRUE(work.getIUserDeck(&found, kMyUserId, deckNo));
    return found;
  }

  DeckDataWork work;
};

// Formation 1 feeds the main list and formation 2 the sub list; the season card s appears in
// neither.
TEST_F(DeckDataWorkTest, LoadFillsEachDecksCardIdLists) {
  const IUserDeck first = cachedDeck(1);
  EXPECT_EQ((std::vector<std::string> { "a", "c" }), first.mainUserCardIds);
  EXPECT_EQ((std::vector<std::string> { "b" }), first.subUserCardIds);
  EXPECT_EQ((std::vector<std::string> { "d" }), cachedDeck(2).mainUserCardIds);
}

TEST_F(DeckDataWorkTest, TheSeasonFormationShowsOnlyDuringASeason) {
  EXPECT_EQ((std::vector<std::string> { "a", "b", "c", "d" }), idsOf(work.getIUserDeckCardListAll()));
  IUserDeckCard found;
  EXPECT_FALSE(work.getIUserDeckCard(&found, kMyUserId, 1, "s"));
  std::vector<Data::WholeUserDeck> whole = work.getWholeUserDeckListAll();
  ASSERT_EQ(2u, whole.size());
  EXPECT_TRUE(whole[0].formation3Cards.empty());
  EXPECT_EQ(2u, whole[0].formation1Cards.size());

  // The cards are already loaded at this point, so the fifth one can only appear if the season is
  // checked on each read.
  IUserDeckData::setPvpSeasonStatusSource(&seasonRunning);
  EXPECT_EQ(5u, work.getIUserDeckCardListAll().size());
  EXPECT_TRUE(work.getIUserDeckCard(&found, kMyUserId, 1, "s"));
  whole = work.getWholeUserDeckListAll();
  ASSERT_EQ(1u, whole[0].formation3Cards.size());
  EXPECT_STREQ("s", whole[0].formation3Cards[0].userCardId);
  EXPECT_EQ(1u, whole[1].formation1Cards.size());
}

// Repair removes the named cards that are visible. Out of season s is not, so only c and d go and
// three of five cards stay; during the season s can be removed as well, which leaves a and b. An
// empty request gives false.
TEST_F(DeckDataWorkTest, RepairLeavesTheHiddenSeasonCardsAlone) {
  EXPECT_FALSE(work.repairDeckCardList({}));
  EXPECT_TRUE(work.repairDeckCardList({ "s", "c", "d" }));
  EXPECT_EQ(3u, decks()->getIUserDeckCardListAll().size());  // a, b and the season card s
  EXPECT_EQ((std::vector<std::string> { "a" }), cachedDeck(1).mainUserCardIds);
  EXPECT_TRUE(cachedDeck(2).mainUserCardIds.empty());

  IUserDeckData::setPvpSeasonStatusSource(&seasonRunning);
  EXPECT_TRUE(work.repairDeckCardList({ "s" }));
  EXPECT_EQ(2u, decks()->getIUserDeckCardListAll().size());
}

TEST_F(DeckDataWorkTest, AddRefusesAnExistingKeyAndRebuildsTheLists) {
  EXPECT_FALSE(work.addIUserDeckCard(kMyUserId, 1, 1, "a", 0, 0));
  // The new card goes to the end of its formation, and the last argument becomes its lineNo. Its
  // dispNo stays 0 and both dates stay empty.
  EXPECT_TRUE(work.addIUserDeckCard(kMyUserId, 1, 2, "e", 123, 3));
  EXPECT_EQ((std::vector<std::string> { "b", "e" }), cachedDeck(1).subUserCardIds);
  IUserDeckCard added;
  ASSERT_TRUE(work.getIUserDeckCard(&added, kMyUserId, 1, "e"));
  EXPECT_EQ(0, added.dispNo);
  EXPECT_EQ(3, added.lineNo);
  EXPECT_STREQ("", added.insertDatetime);
  EXPECT_STREQ("", added.updateDatetime);

  // An invalid formation raises an assertion, yet the call still returns true, so the result does
  // not reveal the bad value.
  EXPECT_TRUE(work.addIUserDeckCard(kMyUserId, 1, 0, "z", 0, 0));
  EXPECT_EQ(1u, assertionsContaining("formationType不正"));
}

// The card is taken out and appended again, so a ends up behind d and its requested position 5
// becomes 0. Its new formation moves it from the main list to the sub list. A card the deck does
// not have is refused.
TEST_F(DeckDataWorkTest, SetMovesTheCardToTheEndWithPositionZero) {
  IUserDeckCard moved = deckCard(1, 2, "a", 5);
  EXPECT_TRUE(work.setIUserDeckCard(moved));
  EXPECT_EQ((std::vector<std::string> { "b", "c", "d", "a" }), idsOf(work.getIUserDeckCardListAll()));
  EXPECT_EQ(0, work.getIUserDeckCardListAll().back().dispNo);
  EXPECT_EQ((std::vector<std::string> { "c" }), cachedDeck(1).mainUserCardIds);
  EXPECT_EQ((std::vector<std::string> { "b", "a" }), cachedDeck(1).subUserCardIds);
  EXPECT_FALSE(work.setIUserDeckCard(deckCard(1, 1, "nope")));
}

// The id lists are the source here: the old cards of deck 1 are dropped and x, y and a are written
// anew, with a now in formation 2 and the player's id taken over from the deck.
TEST_F(DeckDataWorkTest, SetDeckRewritesTheDeckCardsFromItsLists) {
  IUserDeck changed = cachedDeck(1);
  changed.mainUserCardIds = { "x", "y" };
  changed.subUserCardIds = { "a" };
  EXPECT_TRUE(work.setIUserDeck(changed));
  EXPECT_EQ((std::vector<std::string> { "x", "y" }), cachedDeck(1).mainUserCardIds);
  EXPECT_EQ((std::vector<std::string> { "a" }), cachedDeck(1).subUserCardIds);
  std::vector<IUserDeckCard> sub;
  ASSERT_TRUE(work.getIUserDeckCardList(&sub, 1, 2));
  ASSERT_EQ(1u, sub.size());
  EXPECT_EQ(kMyUserId, sub[0].userId);

  IUserDeck unknown = deck(9, 1, 0);
  unknown.mainUserCardIds = { "q" };
  // False means only that no deck row 9 exists; the card from its list is written all the same.
  EXPECT_FALSE(work.setIUserDeck(unknown));
  EXPECT_EQ(1u, work.getUserDeckCardList(9).size());

  EXPECT_TRUE(work.clearIUserDeck(cachedDeck(1)));
  EXPECT_TRUE(work.getUserDeckCardList(1).empty());
  EXPECT_TRUE(cachedDeck(1).mainUserCardIds.empty());
}

TEST_F(DeckDataWorkTest, ActiveDecksAndNames) {
  // Activating deck 2 also deactivates deck 1, so the search for an active offense deck comes back
  // empty.
  decks()->setActive(2);
  IUserDeck active;
  EXPECT_FALSE(work.getIUserDeckActiveOffense(&active));
  ASSERT_TRUE(work.getIUserDeckActiveDefense(&active));
  EXPECT_EQ(2, active.deckNo);

  decks()->setDeckName(1, std::string(300, 'n').c_str());
  // A name is cut to 254 characters, and a shorter one set afterwards leaves no remains of the
  // longer.
  EXPECT_EQ(std::string(254, 'n'), cachedDeck(1).name);
  decks()->setDeckName(1, "short");
  EXPECT_STREQ("short", cachedDeck(1).name);
}

// Unlike the facade's add, the table set's setters only update: a key without a row gives false
// and nothing is stored.
TEST_F(DeckDataWorkTest, TableSetUpdatesOnlyExistingRows) {
  EXPECT_FALSE(decks()->setIUserDeckCard(deckCard(1, 1, "new")));
  EXPECT_FALSE(decks()->setIUserDeck(deck(5, 1, 0)));
  EXPECT_FALSE(decks()->deleteIUserDeckCard(deckCard(1, 1, "new")));
  EXPECT_TRUE(decks()->setIUserDeckCard(deckCard(1, 2, "a", 9)));
  // The overload taking a deck number removes every card of that deck, leaving only d of the five.
  decks()->deleteIUserDeckCard(1);
  EXPECT_EQ(1u, decks()->getIUserDeckCardListAll().size());
  // The table set's own changes leave the derived lists alone.
  EXPECT_EQ(2u, cachedDeck(1).mainUserCardIds.size());

  IUserDeck copy;
  // A null source is accepted and leaves nothing to copy.
  IUserDeckData::copyUserDeck(&copy, nullptr);
  IUserDeck source = cachedDeck(1);
  IUserDeckData::copyUserDeck(&copy, &source);
  EXPECT_EQ(source.mainUserCardIds, copy.mainUserCardIds);
}

// An empty list in memory must not be mistaken for one that was never loaded. The erasure does not
// touch the stored rows, so reading again too early would bring back all five cards; only
// clearUserData allows that.
TEST_F(DeckDataWorkTest, DeckCardsErasedInMemoryStayErasedUntilAReset) {
  ASSERT_EQ(5u, decks()->getIUserDeckCardListAll().size());
  // An answer that empties every deck leaves no card to read back from the table.
  for (int deckNo : { 1, 2 }) decks()->deleteIUserDeckCard(deckNo);
  EXPECT_TRUE(decks()->getIUserDeckCardListAll().empty());
  EXPECT_TRUE(work.getUserDeckCardList(1).empty());
  EXPECT_TRUE(work.getUserDeckCardList(2).empty());
  decks()->clearUserData();
  EXPECT_EQ(5u, decks()->getIUserDeckCardListAll().size()) << "a reset reads the table again";
}

// The two cards differ in id and warehouse flag only, so the flag alone decides that card 2 is
// left out.
TEST_F(DeckDataWorkTest, CardBoxCardsAreTheOnesOutsideTheWarehouse) {
  IUserCard box;
  box.userId = kMyUserId;
  std::strcpy(box.userCardId, "1");
  IUserCard stored = box;
  std::strcpy(stored.userCardId, "2");
  stored.warehouseFlg = 1;
  insertRow(box);
  insertRow(stored);
  const std::vector<IUserCard> cards = work.getAllUserCard();
  ASSERT_EQ(1u, cards.size());
  EXPECT_STREQ("1", cards[0].userCardId);
}

}  // namespace
}  // namespace userdatatest
