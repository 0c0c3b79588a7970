// @file What the treasure chance's footer tells the treasure hunt.
#pragma once

class CCBPartsWishTreasureHuntFooterDelegate {
 public:
  virtual ~CCBPartsWishTreasureHuntFooterDelegate() = default;
  // The player ends the chance, towards the create challenge or back to the quest.
  virtual void cancelTreasureHunt(bool toCreate) = 0;
};
