// @file Facade of the coupon and friend-invitation data: campaigns, codes, rewards and the player's redeemed rows.
#include "data/work/CouponDataWork.h"

#include <cstring>

#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

using FacadeQuery::copies;
using FacadeQuery::copyFirstOrProbe;

// Reads coupon and invitation tables from the master-data holder and the player's redeemed rows
// from the user-data holder, fetching both afresh on use. Lookups hand a match condition to
// copyFirstOrProbe, and list queries return row values, so changing an entry leaves the holder's
// row as it was. loadMasterData fills both sides, and the setters pass rows on to the user holder,
// where later lookups read them.
MCouponData* CouponDataWork::holder() { return MDataManager::sharedManager()->getMCouponData(); }

IUserCouponData* CouponDataWork::userCoupons() { return UserDataManager::sharedManager()->getUserCouponData(); }

void CouponDataWork::loadMasterData() {
  holder()->loadMasterData(true);
  // The player's rows are loaded along with the master tables, so one call prepares both kinds of
  // lookup.
  userCoupons()->loadUserData();
}

std::vector<MCouponCampaign> CouponDataWork::getCouponCampaign() {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  // The period is checked anew on each call, so a campaign can enter or leave the result between
  // two calls without any table changing.
  return copies(holder()->getMCouponCampaignListAll(), [clock](const MCouponCampaign& row) {
    return clock->betweenTime(ZelvothTime::getTimeFromAPIFormatJST(row.startDatetime),
                              ZelvothTime::getTimeFromAPIFormatJST(row.endDatetime));
  });
}

bool CouponDataWork::getMCouponCampaign(MCouponCampaign* out, int couponCampaignId) {
  return copyFirstOrProbe(holder()->getMCouponCampaignListAll(), out,
                          [=](const MCouponCampaign& row) { return row.couponCampaignId == couponCampaignId; });
}

bool CouponDataWork::getMInviteCampaign(MInviteCampaign* out, int inviteCampaignId) {
  return copyFirstOrProbe(holder()->getMInviteCampaignListAll(), out,
                          [=](const MInviteCampaign& row) { return row.inviteCampaignId == inviteCampaignId; });
}

// The id found here also links to the reward's lines: pass the same campaignRewardId to
// getMCampaignRewardDetailList to get them.
bool CouponDataWork::getMCampaignReward(MCampaignReward* out, int campaignRewardId) {
  return copyFirstOrProbe(holder()->getMCampaignRewardListAll(), out,
                          [=](const MCampaignReward& row) { return row.campaignRewardId == campaignRewardId; });
}

// Searches by the line's own id, unlike getMCampaignRewardDetailList, which collects lines by the
// reward they belong to.
bool CouponDataWork::getMCampaignRewardDetail(MCampaignRewardDetail* out, int campaignRewardDetailId) {
  return copyFirstOrProbe(holder()->getMCampaignRewardDetailListAll(), out, [=](const MCampaignRewardDetail& row) {
    return row.campaignRewardDetailId == campaignRewardDetailId;
  });
}

bool CouponDataWork::getMCouponCode(MCouponCode* out, const char* couponCodeId) {
  // strcmp must not receive null, so a null code is answered here, before the table is read, even
  // when the call is only a probe.
  if (!couponCodeId) return false;
  return copyFirstOrProbe(holder()->getMCouponCodeListAll(), out,
                          [=](const MCouponCode& row) { return std::strcmp(row.couponCodeId, couponCodeId) == 0; });
}

std::vector<MCouponCampaign> CouponDataWork::getMCouponCampaignListAll() { return copies(holder()->getMCouponCampaignListAll()); }
std::vector<MCouponCode> CouponDataWork::getMCouponCodeListAll() { return copies(holder()->getMCouponCodeListAll()); }
std::vector<MInviteCampaign> CouponDataWork::getMInviteCampaignListAll() { return copies(holder()->getMInviteCampaignListAll()); }
std::vector<MInviteCampaignReward> CouponDataWork::getMInviteCampaignRewardListAll() {
  return copies(holder()->getMInviteCampaignRewardListAll());
}
std::vector<MCampaignReward> CouponDataWork::getMCampaignRewardListAll() { return copies(holder()->getMCampaignRewardListAll()); }

std::vector<MCampaignRewardDetail> CouponDataWork::getMCampaignRewardDetailList(int campaignRewardId) {
  return copies(holder()->getMCampaignRewardDetailListAll(),
                [=](const MCampaignRewardDetail& row) { return row.campaignRewardId == campaignRewardId; });
}

// Both ids must match, so another user's row for the same campaign does not count as redeemed by
// this one.
bool CouponDataWork::getIUserCoupon(IUserCoupon* out, int userId, int couponCampaignId) {
  return copyFirstOrProbe(userCoupons()->getIUserCouponListAll(), out, [=](const IUserCoupon& row) {
    return row.userId == userId && row.couponCampaignId == couponCampaignId;
  });
}

bool CouponDataWork::getIUserInvite(IUserInvite* out, int userId, int inviteCampaignId) {
  return copyFirstOrProbe(userCoupons()->getIUserInviteListAll(), out, [=](const IUserInvite& row) {
    return row.userId == userId && row.inviteCampaignId == inviteCampaignId;
  });
}

// Has the same key as getIUserInvite but reads the separate invited table, so a row in one says
// nothing about the other.
bool CouponDataWork::getIUserInvited(IUserInvited* out, int userId, int inviteCampaignId) {
  return copyFirstOrProbe(userCoupons()->getIUserInvitedListAll(), out, [=](const IUserInvited& row) {
    return row.userId == userId && row.inviteCampaignId == inviteCampaignId;
  });
}

// The answer is true whatever the holder does with the row, so it cannot serve as proof of a
// change; the two setters below behave alike.
bool CouponDataWork::setIUserCoupon(const IUserCoupon& row) {
  userCoupons()->setIUserCoupon(row);
  return true;
}

bool CouponDataWork::setIUserInvite(const IUserInvite& row) {
  userCoupons()->setIUserInvite(row);
  return true;
}

bool CouponDataWork::setIUserInvited(const IUserInvited& row) {
  userCoupons()->setIUserInvited(row);
  return true;
}

}  // namespace Data
