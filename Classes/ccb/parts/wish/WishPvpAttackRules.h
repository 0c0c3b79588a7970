// @file What the rival panel decides before it sends an attack: the battle-point tests of the attack
// strengths, the popup that offers battle-point items, and the points the potion choice reaches.
#pragma once

class WishPvpAttackRules {
 public:
  static constexpr int kTripleFullPoints = 15;
  static constexpr int kPotionFull = 4;  // one gives five battle points
  static constexpr int kPotionOne = 5;   // one gives one battle point
  static constexpr int kFullPotionValue = 5;

  // Popup tags of the panel; the tag decides what the popup's buttons do.
  enum PopupTag {
    kPopupNone = 0,
    kPopupNoItems = 1,
    kPopupItemsForNormal = 2,
    kPopupItemsForFull = 3,
    kPopupPotions = 4,
  };

  // Whether an attack of the execute type may be sent with the points in hand at once:
  // normal above 0, full above 4; the triple full attack always goes through the potion choice,
  // the escape needs no points.
  static bool canSendAtOnce(int executeType, int points);

  struct ItemPopup {
    int tag { kPopupNone };
    bool expiring { false };  // the stocks found are time-limited ones
  };
  // The battle-point item popup before a normal (1) or full (2) attack from the summed counts of
  // the time-limited and the plain stocks of both potions; tag 0 for any other type.
  static ItemPopup itemPopup(int executeType, int expiringCount, int plainCount);
  // The same from the player's stocks.
  static ItemPopup itemPopupForPlayer(int executeType);

  // Points in hand plus the chosen potions.
  static int chosenPoints(int points, int fullChosen, int oneChosen);
  // The chosen potions reach the triple full attack.
  static bool reachesTripleFull(int points) { return points >= kTripleFullPoints; }
};
