// @file What the own facility list tells the facility screen.
#pragma once

class CCBPartsGuildOwnEquipmentListDelegate {
 public:
  virtual ~CCBPartsGuildOwnEquipmentListDelegate() = default;
  // Not sent: facilities cannot be bought from this list.
  virtual void pressedBuyButton(int /*index*/) {}
  // The player moved to `page`.
  virtual void pressedPager(int /*page*/) {}
};
