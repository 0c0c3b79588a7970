// @file What the interior menu reports to the room scene.
#pragma once

#include <vector>

#include "data/user/IUserMinivothInterior.h"

class CCBPartsVothInteriorSellList;

class CCBPartsVothInteriorMenuDelegate {
 public:
  virtual ~CCBPartsVothInteriorMenuDelegate() = default;
  virtual void pressedInteriorMenuBackButton() = 0;
  virtual void updateMiniCoin() = 0;
  // The hand-over record holds the copy to place.
  virtual void selectAddInterior() = 0;
  // The hand-over record holds the article to try.
  virtual void selectShopInteriorSetting() = 0;
  // A bought interior stays where it was tried.
  virtual void updateTrialInteriorData() = 0;
  virtual void stockMinivothInterior(CCBPartsVothInteriorSellList* sellList,
                                     const std::vector<IUserMinivothInterior>& interiors) = 0;
  virtual void requestCancelInterior() = 0;
};
