// @file The wish quest's shared kinds: step results, situations of the character's lines, treasure
// requests, item rarities and rival battle actions.
#pragma once

class WishCommon {
 public:
  // What a quest step found ("resultType" of the step's answer).
  enum eWishQuestResultType {
    kResultNone = 0,
    kResultNothing = 1,
    kResultLevelUp = 2,
    kResultItemDrop = 3,
    kResultRival = 4,
    kResultTreasure = 5,
  };
  // Why the event character speaks; 0 when nothing is shown.
  enum eWishSituationType {
    kSituationNone = 0,
    kSituationItem = 1,
    kSituationRival = 2,
    kSituationTreasure = 3,
  };
  // What a treasure request asks ("wishTreasureExecuteType").
  enum eWishTreasureExecuteType {
    kTreasureOpen = 1,
    kTreasureEnd = 3,
  };
  // What a rival battle request asks ("wishPvpExecuteType").
  enum eWishPvpExecuteType {
    kPvpNormalAttack = 1,
    kPvpFullAttack = 2,
    kPvpTripleFullAttack = 3,
    kPvpEscape = 4,
  };
  // The found wish item's rarity; 0 when the line is not about an item.
  enum eWishItemRarityType {
    kRarityNone = 0,
  };
};
