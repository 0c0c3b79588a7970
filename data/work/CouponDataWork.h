// @file Facade of the coupon and friend-invitation data: campaigns, codes, rewards and the player's redeemed rows.
#pragma once

#include <vector>

#include "data/master/coupon/MCouponData.h"
#include "data/user/IUserCouponData.h"

namespace Data {

// Built on the caller's stack; holds nothing. Lookups copy the first match (a null record only
// asks whether one exists); the player's rows change in memory only.
class CouponDataWork {
 public:
  CouponDataWork() = default;
  virtual ~CouponDataWork() = default;

  // The coupon holder's tables and the coupon table set, read whole.
  void loadMasterData();
  void clearMasterData() {}

  // The coupon campaigns whose period holds the present game time.
  std::vector<MCouponCampaign> getCouponCampaign();
  bool getMCouponCampaign(MCouponCampaign* out, int couponCampaignId);
  bool getMInviteCampaign(MInviteCampaign* out, int inviteCampaignId);
  bool getMCampaignReward(MCampaignReward* out, int campaignRewardId);
  bool getMCampaignRewardDetail(MCampaignRewardDetail* out, int campaignRewardDetailId);
  bool getMCouponCode(MCouponCode* out, const char* couponCodeId);
  std::vector<MCouponCampaign> getMCouponCampaignListAll();
  std::vector<MCouponCode> getMCouponCodeListAll();
  std::vector<MInviteCampaign> getMInviteCampaignListAll();
  std::vector<MInviteCampaignReward> getMInviteCampaignRewardListAll();
  std::vector<MCampaignReward> getMCampaignRewardListAll();
  // The reward lines of one campaign reward, in table order.
  std::vector<MCampaignRewardDetail> getMCampaignRewardDetailList(int campaignRewardId);

  bool getIUserCoupon(IUserCoupon* out, int userId, int couponCampaignId);
  bool getIUserInvite(IUserInvite* out, int userId, int inviteCampaignId);
  bool getIUserInvited(IUserInvited* out, int userId, int inviteCampaignId);
  bool setIUserCoupon(const IUserCoupon& row);
  bool setIUserInvite(const IUserInvite& row);
  bool setIUserInvited(const IUserInvited& row);

 private:
  static MCouponData* holder();
  static IUserCouponData* userCoupons();
};

}  // namespace Data
