// @file The stocks of one battle-point potion as the potion choice walks them.
#include "Classes/ccb/parts/wish/WishPotionStock.h"

#include <algorithm>
#include <utility>

#include "Classes/core/ZelvothTime.h"
#include "data/user/IUserConsumeItem.h"
#include "data/work/ItemDataWork.h"

// Turns the stocks of one potion into what its button shows at each number of chosen potions. The
// constructor drops empty stocks and sorts the rest once, so `atStart` and `after` can walk
// `m_stocks` from the front without sorting or filtering again. Both fall back to the plain count
// when no time-limited stock is left to show. `load` gathers the constructor's inputs from the
// user's item data.
std::vector<IUserConsumeItemExpire> WishPotionStock::sortedByExpiry(std::vector<IUserConsumeItemExpire> stocks) {
  std::sort(stocks.begin(), stocks.end(), [](const IUserConsumeItemExpire& a, const IUserConsumeItemExpire& b) {
    return ZelvothTime::getTimeFromAPIFormatJST(a.expireDatetime) <
           ZelvothTime::getTimeFromAPIFormatJST(b.expireDatetime);
  });
  return stocks;
}

WishPotionStock::WishPotionStock(int itemId, std::vector<IUserConsumeItemExpire> stocks, int plainCount)
    : m_itemId(itemId), m_plainCount(plainCount) {
  // With empty stocks gone, `front()` in `atStart` has at least one potion, and a non-empty
  // `m_stocks` means there is something time-limited to use.
  stocks.erase(std::remove_if(stocks.begin(), stocks.end(),
                              [](const IUserConsumeItemExpire& stock) { return stock.count <= 0; }),
               stocks.end());
  m_stocks = sortedByExpiry(std::move(stocks));
}

WishPotionStock WishPotionStock::load(int userId, int itemId) {
  Data::ItemDataWork items;
  IUserConsumeItem plain;
  const int plainCount = items.getIUserConsumeItem(&plain, userId, itemId) ? plain.count : 0;
  return WishPotionStock(itemId, items.getIUserConsumeItemExpireListOverZero(userId, itemId), plainCount);
}

WishPotionStock::Shown WishPotionStock::atStart() const {
  Shown shown;
  if (m_stocks.empty()) {
    shown.pictureItemId = m_itemId;
    shown.remaining = m_plainCount;
  } else {
    shown.pictureItemId = m_stocks.front().itemId;
    shown.remaining = m_stocks.front().count;
  }
  shown.enabled = shown.remaining >= 1;
  return shown;
}

// With stocks of 2 and 3 and a plain count of 4, chosen 1 leaves 1 in the first stock, 2 shows the
// second with 3, 5 shows the plain stock with 4, and 9 leaves 0 and disables the button.
WishPotionStock::Shown WishPotionStock::after(int chosen) const {
  int passed = 0;
  for (const IUserConsumeItemExpire& stock : m_stocks) {
    const int intoThisOrLater = chosen - passed;
    // The strict comparison hands over to the next stock as soon as one is used up exactly, so a
    // time-limited stock is not shown with 0 left.
    if (stock.count > intoThisOrLater) {
      return Shown { stock.itemId, stock.count - intoThisOrLater, true };
    }
    passed += stock.count;
  }
  Shown shown;
  shown.pictureItemId = m_itemId;
  shown.remaining = m_plainCount - (chosen - passed);
  shown.enabled = shown.remaining > 0;
  return shown;
}
