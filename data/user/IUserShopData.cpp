// @file Table set of the player's shop purchase counts.
#include "data/user/IUserShopData.h"

namespace Data {

void IUserShopData::loadUserData() {
  clearUserData();
  loadIUserShopPurchaseCount();
}

}  // namespace Data
