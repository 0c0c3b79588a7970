// @file The raid quest scene's record of the last step's result.
#pragma once

#include <cstdint>

// What the last quest step brought; the scene replays it. A card drop keeps the card's id in
// both `cardId` and `count`.
struct RaidQuestResultData {
  enum DropKind : int32_t {
    kDropNone = 0,
    kDropQuestPoint = 1,
    kDropBattlePoint = 2,
    kDropCoin = 3,
    kDropBondPoint = 4,
    kDropCard = 5,
  };

  int32_t dropKind { kDropNone };
  bool levelUp { false };
  bool feverStarted { false };
  bool boss { false };
  bool rareBoss { false };
  int32_t cardId { 0 };
  int32_t count { 10 };
  int32_t bossId { 0 };

  bool hasDrop() const { return dropKind != kDropNone; }
};
