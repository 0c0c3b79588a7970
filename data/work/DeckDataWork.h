// @file Facade of the player's decks: deck and deck-card queries, and the card-id lists kept in step with the deck cards.
#pragma once

#include <string>
#include <vector>

#include "data/user/IUserCard.h"
#include "data/user/IUserDeckData.h"
#include "data/work/WholeUserDeck.h"

namespace Data {

// Built on the caller's stack; holds nothing. Every query sees the deck cards of
// `IUserDeckData::getIUserDeckCardListAllEx`, so the season formation is hidden outside a PvP
// season. Changes are made in memory only.
class DeckDataWork {
 public:
  DeckDataWork() = default;
  virtual ~DeckDataWork() = default;

  // Reads the card and deck table sets whole.
  void loadMasterData();
  void clearMasterData() {}

  bool getIUserDeckCard(IUserDeckCard* out, int userId, int deckNo, const char* userCardId);
  bool getIUserDeck(IUserDeck* out, int userId, int deckNo);
  bool getIUserDeckActiveOffense(IUserDeck* out);
  bool getIUserDeckActiveDefense(IUserDeck* out);

  std::vector<IUserDeckCard> getIUserDeckCardListAll();
  std::vector<IUserDeckCard> getUserDeckCardList(int deckNo);
  // Appends the deck's cards of the formation to `list` (not emptied first); false for a null list.
  bool getIUserDeckCardList(std::vector<IUserDeckCard>* list, int deckNo, int formationType);
  std::vector<IUserDeck> getIUserDeckListAll();
  std::vector<WholeUserDeck> getWholeUserDeckListAll();
  // The cached cards in the card box (not in the warehouse).
  std::vector<IUserCard> getAllUserCard();

  // Adds a card (display position 0) and rebuilds the deck's lists; false when it is already there.
  bool addIUserDeckCard(int userId, int deckNo, int formationType, const char* userCardId, int spare, int lineNo);
  bool addIUserDeckCard(IUserDeckCard card);
  bool deleteIUserDeckCard(const IUserDeckCard& card);
  // Moves the card to the end of the list with display position 0; false when it is not there.
  bool setIUserDeckCard(const IUserDeckCard& card);
  // Rewrites the deck number's cards from the deck's two lists; answers whether the deck exists.
  bool setIUserDeck(const IUserDeck& deck);
  bool clearIUserDeck(const IUserDeck& deck);
  // Refills the lists of every deck of the number from its deck cards.
  void resetDeck(int deckNo);
  // Removes the deck cards of cards that left the player's box and rebuilds every deck.
  bool repairDeckCardList(const std::vector<std::string>& userCardIds);
  // Changes nothing; reports an invalid formation.
  void resetDeckCard(const IUserDeckCard& card);

 private:
  static IUserDeckData* decks();
  static void reportFormation(int formationType);
  void deleteDeckCardsOf(int deckNo);
};

}  // namespace Data
