// @file The stocks of one battle-point potion as the potion choice walks them: time-limited stocks
// soonest-expiring first, then the plain stock.
#pragma once

#include <vector>

#include "data/user/IUserConsumeItemExpire.h"

class WishPotionStock {
 public:
  // What a potion button shows after a number of potions of its kind has been chosen.
  struct Shown {
    int pictureItemId { 0 };  // the item whose picture and description the button shows
    int remaining { 0 };      // the count in the remaining-count label
    bool enabled { true };
  };

  // The stocks sorted by expiry, soonest first (no particular order among equal times).
  static std::vector<IUserConsumeItemExpire> sortedByExpiry(std::vector<IUserConsumeItemExpire> stocks);

  // Stocks with a count above 0 of the item, in expiry order, and its plain count.
  WishPotionStock(int itemId, std::vector<IUserConsumeItemExpire> stocks, int plainCount);
  // The player's stocks of the item.
  static WishPotionStock load(int userId, int itemId);

  int itemId() const { return m_itemId; }
  bool hasTimeLimited() const { return !m_stocks.empty(); }
  // Before any choice: the soonest stock with its count, or the plain stock; below 1 disabled.
  Shown atStart() const;
  // After `chosen` potions (1 or more) have been chosen.
  Shown after(int chosen) const;

 private:
  int m_itemId { 0 };
  std::vector<IUserConsumeItemExpire> m_stocks;
  int m_plainCount { 0 };
};
