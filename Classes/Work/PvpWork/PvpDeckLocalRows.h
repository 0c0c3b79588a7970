// @file A copy of the local user-deck table (decks and deck cards) taken before a deck save, written back when the save fails.
#pragma once

#include <vector>

#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"

namespace Work {

// The deck screens change the local table before they send; a failed save puts these rows back,
// season deck cards included, so the table again matches what the server holds.
class PvpDeckLocalRows {
 public:
  // The rows as they are now.
  static PvpDeckLocalRows take();
  // Every deck card of the copied deck numbers is replaced by the copied ones; each copied deck
  // takes back its name, active flag and card lists.
  void restore() const;
  bool isEmpty() const { return m_decks.empty() && m_cards.empty(); }

 private:
  std::vector<IUserDeck> m_decks;
  std::vector<IUserDeckCard> m_cards;
};

}  // namespace Work
