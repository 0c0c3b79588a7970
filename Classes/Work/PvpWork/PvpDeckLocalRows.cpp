// @file A copy of the local user-deck table taken before a deck save.
#include "Classes/Work/PvpWork/PvpDeckLocalRows.h"

#include <set>

#include "data/user/IUserDeckData.h"
#include "data/user/UserDataManager.h"

namespace Work {

namespace {

// Null when there is no user-data manager; both callers check for it.
Data::IUserDeckData* table() {
  Data::UserDataManager* manager = Data::UserDataManager::sharedManager();
  return manager ? manager->getUserDeckData() : nullptr;
}

}  // namespace

PvpDeckLocalRows PvpDeckLocalRows::take() {
  PvpDeckLocalRows rows;
  Data::IUserDeckData* decks = table();
  if (!decks) return rows;
  // The rows are copied by value, since the table may delete its own rows before `restore` runs.
  for (const IUserDeck* deck : decks->getIUserDeckListAll()) rows.m_decks.push_back(*deck);
  for (const IUserDeckCard* card : decks->getIUserDeckCardListAll()) rows.m_cards.push_back(*card);
  return rows;
}

void PvpDeckLocalRows::restore() const {
  Data::IUserDeckData* decks = table();
  // An empty copy changes nothing, so it cannot wipe the table.
  if (!decks || isEmpty()) return;
  std::set<int> numbers;
  // Deck rows count too: a deck that had no cards when copied loses the cards added since.
  for (const IUserDeck& deck : m_decks) numbers.insert(deck.deckNo);
  for (const IUserDeckCard& card : m_cards) numbers.insert(card.deckNo);
  for (int deckNo : numbers) decks->deleteIUserDeckCard(deckNo);
  // Added after the deletes, which would otherwise remove these rows again.
  for (const IUserDeckCard& card : m_cards) decks->addIUserDeckCard(card);
  for (const IUserDeck& deck : m_decks) decks->setIUserDeck(deck);
}

}  // namespace Work
