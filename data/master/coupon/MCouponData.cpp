// @file Holder of the coupon campaigns, coupon codes, invitation campaigns and their reward sets.
#include "data/master/coupon/MCouponData.h"

namespace Data {

void MCouponData::clearMasterData() {
  m_mCampaignReward.clear();
  m_mCampaignRewardDetail.clear();
  m_mCouponCampaign.clear();
  m_mInviteCampaignReward.clear();
  m_mCouponCode.clear();
  m_mInviteCampaign.clear();
}

void MCouponData::loadMasterData(bool /*force*/) {
  clearMasterData();
  m_mCampaignReward.load();
  m_mCampaignRewardDetail.load();
  m_mCouponCampaign.load();
  m_mInviteCampaignReward.load();
  m_mCouponCode.load();
  m_mInviteCampaign.load();
}

}  // namespace Data
