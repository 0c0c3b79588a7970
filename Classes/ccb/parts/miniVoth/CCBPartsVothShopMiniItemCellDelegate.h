// @file What a mini shop item row reports: its buy button.
#pragma once

class CCBPartsVothShopMiniItemCellDelegate {
 public:
  virtual ~CCBPartsVothShopMiniItemCellDelegate() = default;
  virtual void pressedBuyButton(int /*shopArticleId*/, int /*minivothItemId*/) {}
};
