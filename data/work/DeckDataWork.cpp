// @file Facade of the player's decks: deck and deck-card queries, and the card-id lists kept in step with the deck cards.
#include "data/work/DeckDataWork.h"

#include <cstring>

#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Data {

namespace {

// Keeps two views of a deck in step: the deck-card rows, which are the source, and the main and
// sub id lists stored in the deck row, which are derived from them. Changes go to the deck-card
// rows first, and resetDeck then rebuilds the lists from what remains. Replacing or clearing a
// deck is built from the single-card add and delete, while the repair removes cards in bulk and
// rebuilds once at the end. Queries return copies of the rows.
constexpr int kOffenseDeck = 1;
constexpr int kDefenseDeck = 2;

bool sameText(const char* stored, const char* wanted) { return wanted && std::strcmp(stored, wanted) == 0; }

}  // namespace

IUserDeckData* DeckDataWork::decks() { return UserDataManager::sharedManager()->getUserDeckData(); }

// Only formation 0 is reported; other values pass unchecked. Nothing is returned, so callers
// cannot branch on the outcome.
void DeckDataWork::reportFormation(int formationType) {
  if (formationType == 0) engine::assertFailed(engine::formatLine("%s", "formationType不正"));
}

void DeckDataWork::loadMasterData() {
  // The owned cards are loaded too, because getAllUserCard reads them through this facade.
  UserDataManager::sharedManager()->getUserCardData()->loadUserData();
  decks()->loadUserData();
}

bool DeckDataWork::getIUserDeckCard(IUserDeckCard* out, int userId, int deckNo, const char* userCardId) {
  return FacadeQuery::copyFirst(decks()->getIUserDeckCardListAllEx(), out, [=](const IUserDeckCard& row) {
    return row.userId == userId && row.deckNo == deckNo && sameText(row.userCardId, userCardId);
  });
}

bool DeckDataWork::getIUserDeck(IUserDeck* out, int userId, int deckNo) {
  return FacadeQuery::copyFirst(decks()->getIUserDeckListAll(), out,
                                [=](const IUserDeck& row) { return row.userId == userId && row.deckNo == deckNo; });
}

bool DeckDataWork::getIUserDeckActiveOffense(IUserDeck* out) {
  return FacadeQuery::copyFirst(decks()->getIUserDeckListAll(), out,
                                [](const IUserDeck& row) { return row.useType == kOffenseDeck && row.activeFlg != 0; });
}

bool DeckDataWork::getIUserDeckActiveDefense(IUserDeck* out) {
  return FacadeQuery::copyFirst(decks()->getIUserDeckListAll(), out,
                                [](const IUserDeck& row) { return row.useType == kDefenseDeck && row.activeFlg != 0; });
}

std::vector<IUserDeckCard> DeckDataWork::getIUserDeckCardListAll() {
  return FacadeQuery::copies(decks()->getIUserDeckCardListAllEx());
}

std::vector<IUserDeckCard> DeckDataWork::getUserDeckCardList(int deckNo) {
  return FacadeQuery::copies(decks()->getIUserDeckCardListAllEx(),
                             [deckNo](const IUserDeckCard& row) { return row.deckNo == deckNo; });
}

// Appends without emptying the list, and answers true even when no card matched; false means only
// that `list` was null.
bool DeckDataWork::getIUserDeckCardList(std::vector<IUserDeckCard>* list, int deckNo, int formationType) {
  if (!list) return false;
  for (const IUserDeckCard* card : decks()->getIUserDeckCardListAllEx()) {
    if (card->deckNo == deckNo && card->formationType == formationType) list->push_back(*card);
  }
  return true;
}

std::vector<IUserDeck> DeckDataWork::getIUserDeckListAll() { return FacadeQuery::copies(decks()->getIUserDeckListAll()); }

std::vector<WholeUserDeck> DeckDataWork::getWholeUserDeckListAll() {
  std::vector<WholeUserDeck> whole;
  for (const IUserDeck& deck : getIUserDeckListAll()) {
    WholeUserDeck entry;
    entry.deck = deck;
    // Cards are split by formation 1, 2 and 3; a card with another formation value appears in none
    // of the three lists.
    getIUserDeckCardList(&entry.formation1Cards, deck.deckNo, 1);
    getIUserDeckCardList(&entry.formation2Cards, deck.deckNo, 2);
    getIUserDeckCardList(&entry.formation3Cards, deck.deckNo, 3);
    whole.push_back(std::move(entry));
  }
  return whole;
}

std::vector<IUserCard> DeckDataWork::getAllUserCard() {
  return FacadeQuery::copies(UserDataManager::sharedManager()->getUserCardData()->getIUserCardListAll(),
                             [](const IUserCard& row) { return row.warehouseFlg == 0; });
}

// Works on the stored deck rows through their pointers, so the new lists take effect at once.
// Formation 1 fills the main list and formation 2 the sub list: cards a and b in formation 1 and c
// in formation 2 give main {a, b} and sub {c}. Cards of formation 3 are in neither.
void DeckDataWork::resetDeck(int deckNo) {
  for (IUserDeck* deck : decks()->getIUserDeckListAll()) {
    if (deck->deckNo != deckNo) continue;
    // Without clearing, each rebuild would append the same ids again.
    deck->mainUserCardIds.clear();
    deck->subUserCardIds.clear();
    std::vector<IUserDeckCard> main;
    std::vector<IUserDeckCard> sub;
    getIUserDeckCardList(&main, deckNo, 1);
    getIUserDeckCardList(&sub, deckNo, 2);
    for (const IUserDeckCard& card : main) deck->mainUserCardIds.push_back(card.userCardId);
    for (const IUserDeckCard& card : sub) deck->subUserCardIds.push_back(card.userCardId);
  }
}

bool DeckDataWork::addIUserDeckCard(int userId, int deckNo, int formationType, const char* userCardId, int /*spare*/,
                                    int lineNo) {
  reportFormation(formationType);
  // A refused card leaves the deck's lists as they were, since the rebuild comes only after a
  // successful add.
  if (!decks()->addIUserDeckCard(userId, deckNo, 0, lineNo, formationType, userCardId)) return false;
  resetDeck(deckNo);
  return true;
}

// The card is taken by value, so setting its dispNo to 0 does not reach the caller's record.
bool DeckDataWork::addIUserDeckCard(IUserDeckCard card) {
  card.dispNo = 0;
  if (!decks()->addIUserDeckCard(card)) return false;
  IUserDeck deck;
  // The lists are rebuilt only if this user has a deck row of that number; the answer is true
  // either way, as the card itself was added.
  if (getIUserDeck(&deck, card.userId, card.deckNo)) resetDeck(card.deckNo);
  return true;
}

bool DeckDataWork::deleteIUserDeckCard(const IUserDeckCard& card) {
  if (!decks()->deleteIUserDeckCard(card)) return false;
  resetDeckCard(card);
  // Must follow the removal, because the rebuild reads the remaining deck cards.
  resetDeck(card.deckNo);
  return true;
}

// Replaces an existing card and never inserts a new one: without a row of the same user, deck and
// card id the answer is false and nothing changes.
bool DeckDataWork::setIUserDeckCard(const IUserDeckCard& card) {
  IUserDeckCard found;
  if (!getIUserDeckCard(&found, card.userId, card.deckNo, card.userCardId)) return false;
  if (!deleteIUserDeckCard(found)) return false;
  return addIUserDeckCard(card);
}

void DeckDataWork::deleteDeckCardsOf(int deckNo) {
  // Iterates over copies, so removing rows from the holder does not disturb the loop.
  for (const IUserDeckCard& card : getUserDeckCardList(deckNo)) deleteIUserDeckCard(card);
}

// `deck` must not be the stored row itself: removing the cards rebuilds that row's id lists, which
// are read afterwards to add the new cards.
bool DeckDataWork::setIUserDeck(const IUserDeck& deck) {
  deleteDeckCardsOf(deck.deckNo);
  // The cards are added under the current player's id, not the one in `deck`.
  const int userId = MyUserData::getMyUserId();
  for (const std::string& id : deck.mainUserCardIds) addIUserDeckCard(userId, deck.deckNo, 1, id.c_str(), 0, 0);
  for (const std::string& id : deck.subUserCardIds) addIUserDeckCard(userId, deck.deckNo, 2, id.c_str(), 0, 0);
  return decks()->isInIUserDeck(deck);
}

bool DeckDataWork::clearIUserDeck(const IUserDeck& deck) {
  deleteDeckCardsOf(deck.deckNo);
  // The parameter is const, so its id lists are emptied in a copy; setIUserDeck then has no ids to
  // add.
  IUserDeck emptied = deck;
  emptied.mainUserCardIds.clear();
  emptied.subUserCardIds.clear();
  return setIUserDeck(emptied);
}

bool DeckDataWork::repairDeckCardList(const std::vector<std::string>& userCardIds) {
  if (userCardIds.empty()) return false;
  const std::vector<IUserDeckCard*> cards = decks()->getIUserDeckCardListAllEx();
  // The matches are copied before anything is deleted, so the removal loop does not depend on
  // pointers to rows that are going away.
  std::vector<IUserDeckCard> leaving;
  for (const std::string& id : userCardIds) {
    for (const IUserDeckCard* card : cards) {
      if (id == card->userCardId) leaving.push_back(*card);
    }
  }
  for (const IUserDeckCard& card : leaving) {
    // Calls the holder directly rather than deleteIUserDeckCard, which would rebuild a deck after
    // every single card.
    decks()->deleteIUserDeckCard(card);
    resetDeckCard(card);
  }
  const int deckCount = static_cast<int>(decks()->getIUserDeckListAll().size());
  // Deck numbers start at 1: with three deck rows, decks 1, 2 and 3 are rebuilt.
  for (int deckNo = 1; deckNo <= deckCount; ++deckNo) resetDeck(deckNo);
  return true;
}

// Changes nothing in the card or its deck; it only runs the formation check.
void DeckDataWork::resetDeckCard(const IUserDeckCard& card) { reportFormation(card.formationType); }

}  // namespace Data
