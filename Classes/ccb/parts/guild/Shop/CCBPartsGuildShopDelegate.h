// @file What the guild shop's list tells the shop screen.
#pragma once

class CCBPartsGuildShopDelegate {
 public:
  virtual ~CCBPartsGuildShopDelegate() = default;
  // The buy button of the cell at `index` on the page.
  virtual void pressedBuyButton(int /*index*/) {}
  // The player moved to `page`.
  virtual void pressedPager(int /*page*/) {}
};
