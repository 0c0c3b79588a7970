// @file The small records that feature screens hand to the request generator for list-shaped request bodies.
#pragma once

#include <string>

namespace Network {

// One playing card of the casino ("suit" 1 to 4, "no" 1 to 13).
struct CasinoCard {
  int suit { 0 };
  int no { 0 };
};

// One day's forecast of the character election's daily ranking.
struct ElectionRankingPrefigure {
  int dateCount { 0 };
  int prefigureRanking { 0 };
  int characterId { 0 };
};

// The growth points spent on a dice game raise card.
struct RaiseCardEnhance {
  int cardId { 0 };
  int offensePoint { 0 };
  int defensePoint { 0 };
  int skill1RangePoint { 0 };
  int skill1EffectPoint { 0 };
  int skill2RangePoint { 0 };
  int skill2EffectPoint { 0 };
  int supportSkill1RangePoint { 0 };
  int supportSkill1EffectPoint { 0 };
  int supportSkill2RangePoint { 0 };
  int supportSkill2EffectPoint { 0 };
};

// One interior placed in the mini room.
struct MinivothInteriorPlacement {
  int interiorPositionType { 0 };
  int positionX { 0 };
  int positionY { 0 };
  std::string userMinivothInteriorId;
  bool reverseFlg { false };
};

// One item slot of a mini-room deck.
struct MinivothDeckItem {
  int minivothDeckFrameType { 0 };
  int dispNo { 0 };
  std::string userMinivothItemId;
};

// One character slot of a mini-room deck; character id 0 is an empty slot.
struct MinivothDeckCharacter {
  int deckNo { 0 };
  bool leaderFlg { false };
  int minivothCharacterId { 0 };
  int minivothDeckFrameType { 0 };
};

// One wish challenge to run, and how many times.
struct WishChallengeExecution {
  int challengeId { 0 };
  int count { 0 };
};

// One item consumed by a wish event battle.
struct ConsumedItem {
  int itemId { 0 };
  int useCount { 0 };
};

}  // namespace Network
