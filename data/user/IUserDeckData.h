// @file Table set of the player's PvP decks and the cards placed in them.
#pragma once

#include <string>
#include <vector>

#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/UserTable.h"

namespace Data {

// Read whole when the manager creates it (deck cards first, then decks, whose card-id lists are
// filled from the deck cards) and then only again after a clear. Its own add, set and delete
// operations leave the decks' card-id lists as they are; `DeckDataWork` keeps them in step.
class IUserDeckData {
 public:
  // The status word of the PvP season work: 0 while no season is announced, running or showing
  // results. The season work of the PvP screens provides it; until one is registered there is
  // no season.
  using SeasonStatusSource = int (*)();
  static void setPvpSeasonStatusSource(SeasonStatusSource source);
  static int pvpSeasonStatus();

  IUserDeckData() = default;
  virtual ~IUserDeckData() = default;
  IUserDeckData(const IUserDeckData&) = delete;
  IUserDeckData& operator=(const IUserDeckData&) = delete;

  // Does nothing while loaded; otherwise clears, reads both tables and counts as loaded.
  void loadUserData();
  void clearUserData();
  bool isLoaded() const { return m_loaded; }

  // The deck cards are read once, even when none are stored: an answer that empties the decks
  // erases the rows in memory, and an emptied table read again would bring them back.
  void loadIUserDeckCard();
  void loadCheckIUserDeckCard();
  std::vector<IUserDeckCard*> getIUserDeckCardListAll();
  // The deck cards without the season formation (3) while there is no PvP season.
  std::vector<IUserDeckCard*> getIUserDeckCardListAllEx();
  // Forgets the cards; the next access reads the table again.
  void clearIUserDeckCard();

  // Appends the decks of the table and fills each new deck's two card-id lists.
  void loadIUserDeck();
  void loadCheckIUserDeck();
  std::vector<IUserDeck*> getIUserDeckListAll();
  void clearIUserDeck() { m_iUserDeck.clear(); }

  // Overwrites the deck card with the same key; false (nothing appended) when there is none.
  bool setIUserDeckCard(const IUserDeckCard& row);
  // Copies the deck, lists included, over the deck with the same user and number; false when none.
  bool setIUserDeck(const IUserDeck& deck);
  // Appends a copy unless a deck card with the same key exists (then false).
  bool addIUserDeckCard(const IUserDeckCard& row);
  // The same for a row built from these values, with empty date texts.
  bool addIUserDeckCard(int userId, int deckNo, int dispNo, int lineNo, int formationType, const char* userCardId);
  // Removes the deck card with the same key; false when there is none.
  bool deleteIUserDeckCard(const IUserDeckCard& row);
  // Removes every deck card of the deck number.
  void deleteIUserDeckCard(int deckNo);
  // Exactly the decks of this number become active.
  void setActive(int deckNo);
  // The first deck of the number takes at most 254 bytes of `name`.
  void setDeckName(int deckNo, const char* name);
  bool isInIUserDeck(const IUserDeck& deck) const { return m_iUserDeck.findKey(deck) != nullptr; }
  static void copyUserDeck(IUserDeck* destination, const IUserDeck* source);

  static constexpr size_t kMaxDeckNameBytes = 254;

 private:
  void fillCardIdLists(IUserDeck& deck) const;

  bool m_loaded { false };
  bool m_deckCardLoaded { false };
  UserTable<IUserDeckCard> m_iUserDeckCard;
  UserTable<IUserDeck> m_iUserDeck;
};

}  // namespace Data
