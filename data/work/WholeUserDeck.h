// @file One deck with its cards sorted into the three formations.
#pragma once

#include <vector>

#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"

namespace Data {

struct WholeUserDeck {
  IUserDeck deck;
  std::vector<IUserDeckCard> formation1Cards;
  std::vector<IUserDeckCard> formation2Cards;
  std::vector<IUserDeckCard> formation3Cards;  // the season formation
};

}  // namespace Data
