// @file The PvP deck records: a deck with its front, back and support cards, the season groups, the edit list rows (the battle-preparation shape is the PvP records' `PvpCard`).
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "data/user/IUserCard.h"

namespace ZelvothCommon {

enum eDECK_FORMATION_TYPE {
  kDeckFormationFront = 1,
  kDeckFormationBack = 2,
  kDeckFormationSupport = 3,
};

}  // namespace ZelvothCommon

namespace Data {

// One item kind and count given to a power-up or limit break.
struct CardEnhanceItem {
  int itemId { 0 };
  int count { 0 };
};

}  // namespace Data

namespace Work {

// One card of a deck. Positions 1 to 3 of a group are front positions (1 the leader), 4 and 5
// its support slots; back cards carry no meaningful group or position. An empty slot holds an
// empty user card.
struct PvpDeckCard {
  int deckNo { 0 };
  int dispNo { 0 };
  int lineNo { 0 };
  int formationType { 0 };
  IUserCard userCard {};
};

struct PvpDeck {
  int userId { 0 };
  int deckNo { 0 };
  bool active { false };
  std::string name;  // at most 254 bytes kept
  int baseOffense { 0 };  // front and unlocked support cards
  int baseDefense { 0 };
  int offense { 0 };  // base plus the back cards scaled
  int defense { 0 };
  int costLimit { 0 };
  int cost { 0 };  // front and back cards; support cards cost nothing
  std::vector<IUserCard> allCards;
  std::vector<PvpDeckCard> frontCards;
  std::vector<PvpDeckCard> backCards;
  std::vector<PvpDeckCard> supportCards;
  std::string insertDatetime;  // 63 bytes kept
  std::string updateDatetime;
  int useType { 0 };
};

// One group of the active deck for the season screens.
struct TPvpSeasonDeckMain {
  int dispNo { 0 };
  IUserCard leader {};
  // The other front cards in position order, then the unlocked support cards.
  std::vector<IUserCard> members;
};

// One row of a deck-edit card list.
struct EditDeckCard {
  IUserCard userCard {};
  bool disabled { false };
  bool partner { false };
  bool inFirstGroup { false };
  bool frontOrSupport { false };
  bool back { false };
  bool hasSkill { false };
  int cost { 0 };
  int dispNo { 0 };
};

}  // namespace Work
