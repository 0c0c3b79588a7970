// @file The raid parties as the raid screens show them: a party with its figures, the card picker's rows and model, the skill list rows.
#pragma once

#include <vector>

#include "data/user/IUserCard.h"

namespace Work {

// A party: 10 front slots (an empty one has no user-card id and card id 0) and the back line
// composed from the points the front leaves, with their figures.
struct RaidDeckData {
  std::vector<IUserCard> front;
  std::vector<IUserCard> back;
  int frontOffense { 0 };  // with the attribute and special-card factors
  int frontDefense { 0 };  // with the attribute factor
  int backOffense { 0 };   // x 0.8
  int backDefense { 0 };   // x 0.8
  int totalCost { 0 };
  int deckPointLimit { 0 };
  int skillCount { 0 };    // front cards with a battle skill
};

// One row of the raid card picker.
struct RaidCard {
  IUserCard card;
  bool isGrayOut { false };
  bool isPartner { false };
  bool unused { false };
  bool isInDeck { false };
  bool hasSkill { false };
  int deckNumber { 0 };  // 1-based front slot, 0 when not in the party
};

// The picker's model: its rows and the party's points.
struct RaidCardListData {
  std::vector<RaidCard> cards;
  int surplusDeckPoint { 0 };
  int deckPoint { 0 };  // the deck point limit
};

enum kRaidDeckPressType { kRaidDeckPressAdd = 0, kRaidDeckPressRemove = 1 };

// One row of the party's skill list.
struct RaidCardSkill {
  char skillName[128] {};
  char firstEffectName[128] {};
  char secondEffectName[128] {};
  IUserCard card;
};

}  // namespace Work
