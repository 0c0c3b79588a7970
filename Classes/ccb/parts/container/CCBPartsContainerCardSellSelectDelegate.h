// @file What the sale grid tells its screen.
#pragma once

class CCBPartsThumb;

class CCBPartsContainerCardSellSelectDelegate {
 public:
  virtual ~CCBPartsContainerCardSellSelectDelegate() = default;
  // A card was chosen or let go: the coin total and warnings may have changed.
  virtual void changedSellSelection() = 0;
  virtual void longTapSellThumb(CCBPartsThumb* thumb) = 0;
};
