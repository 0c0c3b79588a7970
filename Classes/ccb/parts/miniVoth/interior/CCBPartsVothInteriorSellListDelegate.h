// @file What the interior sell list reports: a sale, and the pieces taken back into stock.
#pragma once

#include <vector>

#include "data/user/IUserMinivothInterior.h"

class CCBPartsVothInteriorSellList;

class CCBPartsVothInteriorSellListDelegate {
 public:
  virtual ~CCBPartsVothInteriorSellListDelegate() = default;
  virtual void sellMinivothInterior() {}
  // The pieces as they stood in the room before the stock request; the owner calls
  // `endStockInterior` on the list once the room shows them gone.
  virtual void stockMinivothInterior(CCBPartsVothInteriorSellList* /*sellList*/,
                                     const std::vector<IUserMinivothInterior>& /*interiors*/) {}
};
