// @file Table set of the player's redeemed coupons and friend invitations.
#pragma once

#include <vector>

#include "data/user/IUserCoupon.h"
#include "data/user/IUserInvite.h"
#include "data/user/IUserInvited.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use; keyed by user and campaign.
class IUserCouponData {
 public:
  IUserCouponData() = default;
  virtual ~IUserCouponData() = default;
  IUserCouponData(const IUserCouponData&) = delete;
  IUserCouponData& operator=(const IUserCouponData&) = delete;

  // Clears, then reads the coupons, the invitations received and the player's own invitations.
  void loadUserData();
  void clearUserData();

  void loadIUserCoupon() { m_iUserCoupon.load(); }
  void loadCheckIUserCoupon() { m_iUserCoupon.loadCheck(); }
  std::vector<IUserCoupon*> getIUserCouponListAll() { return m_iUserCoupon.listAll(); }
  void setIUserCoupon(const IUserCoupon& row) { m_iUserCoupon.set(row); }
  void clearIUserCoupon() { m_iUserCoupon.clear(); }

  void loadIUserInvited() { m_iUserInvited.load(); }
  void loadCheckIUserInvited() { m_iUserInvited.loadCheck(); }
  std::vector<IUserInvited*> getIUserInvitedListAll() { return m_iUserInvited.listAll(); }
  void setIUserInvited(const IUserInvited& row) { m_iUserInvited.set(row); }
  void clearIUserInvited() { m_iUserInvited.clear(); }

  void loadIUserInvite() { m_iUserInvite.load(); }
  void loadCheckIUserInvite() { m_iUserInvite.loadCheck(); }
  std::vector<IUserInvite*> getIUserInviteListAll() { return m_iUserInvite.listAll(); }
  void setIUserInvite(const IUserInvite& row) { m_iUserInvite.set(row); }
  void clearIUserInvite() { m_iUserInvite.clear(); }

 private:
  UserTable<IUserCoupon> m_iUserCoupon;
  UserTable<IUserInvited> m_iUserInvited;
  UserTable<IUserInvite> m_iUserInvite;
};

}  // namespace Data
