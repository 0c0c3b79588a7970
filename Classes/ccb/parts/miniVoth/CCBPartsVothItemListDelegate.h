// @file What the mini item list reports: the chosen item and a change of the mini coins.
#pragma once

#include <string>

class CCBPartsVothItemListDelegate {
 public:
  virtual ~CCBPartsVothItemListDelegate() = default;
  // The choice list's pick; an empty id after an item was taken off its deck.
  virtual void choicedItem(const std::string& /*userMinivothItemId*/) {}
  // A sale changed the player's mini coins.
  virtual void updateMiniCoin() {}
};
