// @file Table set of the player's redeemed coupons and friend invitations.
#include "data/user/IUserCouponData.h"

namespace Data {

void IUserCouponData::loadUserData() {
  clearUserData();
  loadIUserCoupon();
  loadIUserInvited();
  loadIUserInvite();
}

void IUserCouponData::clearUserData() {
  clearIUserCoupon();
  clearIUserInvited();
  clearIUserInvite();
}

}  // namespace Data
