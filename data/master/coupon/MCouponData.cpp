// @file Holder of the coupon campaigns, coupon codes, invitation campaigns and their reward sets.
#include "data/master/coupon/MCouponData.h"

namespace Data {

// The constructor body starts no load; loading is asked for through loadMasterData or a single
// table's loader.
MCouponData::MCouponData() = default;
MCouponData::~MCouponData() = default;

// Works table by table, so a table added to the class needs its own line here as well as in
// loadMasterData. Left out here, it would go into the reload with its old rows still in place.
void MCouponData::clearMasterData() {
  m_mCampaignReward.clear();
  m_mCampaignRewardDetail.clear();
  m_mCouponCampaign.clear();
  m_mInviteCampaignReward.clear();
  m_mCouponCode.clear();
  m_mInviteCampaign.clear();
}

// The parameter is unnamed, so false does not skip the work. Unlike MDeckData this holder keeps no
// loaded flag, and two calls in a row clear and load twice.
void MCouponData::loadMasterData(bool /*force*/) {
  // Emptying all six tables before the first load keeps a newly loaded campaign from standing
  // beside reward sets of the previous load. Row pointers taken earlier must not be used past this
  // point.
  clearMasterData();
  m_mCampaignReward.load();
  m_mCampaignRewardDetail.load();
  m_mCouponCampaign.load();
  m_mInviteCampaignReward.load();
  m_mCouponCode.load();
  m_mInviteCampaign.load();
}

void MCouponData::loadMCampaignReward() { m_mCampaignReward.load(); }
void MCouponData::loadCheckMCampaignReward() { m_mCampaignReward.loadCheck(); }
std::vector<MCampaignReward*> MCouponData::getMCampaignRewardListAll() { return m_mCampaignReward.listAll(); }
void MCouponData::clearMCampaignReward() { m_mCampaignReward.clear(); }
void MCouponData::loadMCampaignRewardDetail() { m_mCampaignRewardDetail.load(); }
void MCouponData::loadCheckMCampaignRewardDetail() { m_mCampaignRewardDetail.loadCheck(); }
std::vector<MCampaignRewardDetail*> MCouponData::getMCampaignRewardDetailListAll() { return m_mCampaignRewardDetail.listAll(); }
void MCouponData::clearMCampaignRewardDetail() { m_mCampaignRewardDetail.clear(); }
void MCouponData::loadMCouponCampaign() { m_mCouponCampaign.load(); }
void MCouponData::loadCheckMCouponCampaign() { m_mCouponCampaign.loadCheck(); }
std::vector<MCouponCampaign*> MCouponData::getMCouponCampaignListAll() { return m_mCouponCampaign.listAll(); }
// Coupon codes and reward sets stay in memory, so a remaining code's couponCampaignId then finds
// no campaign row.
void MCouponData::clearMCouponCampaign() { m_mCouponCampaign.clear(); }
void MCouponData::loadMInviteCampaignReward() { m_mInviteCampaignReward.load(); }
void MCouponData::loadCheckMInviteCampaignReward() { m_mInviteCampaignReward.loadCheck(); }
std::vector<MInviteCampaignReward*> MCouponData::getMInviteCampaignRewardListAll() { return m_mInviteCampaignReward.listAll(); }
void MCouponData::clearMInviteCampaignReward() { m_mInviteCampaignReward.clear(); }
void MCouponData::loadMCouponCode() { m_mCouponCode.load(); }
void MCouponData::loadCheckMCouponCode() { m_mCouponCode.loadCheck(); }
// Nothing here joins the tables. A caller goes from a code with couponCampaignId 5 to the campaign
// with that id, and from its campaignRewardId, say 12, to the MCampaignRewardDetail rows carrying
// 12.
std::vector<MCouponCode*> MCouponData::getMCouponCodeListAll() { return m_mCouponCode.listAll(); }
void MCouponData::clearMCouponCode() { m_mCouponCode.clear(); }
void MCouponData::loadMInviteCampaign() { m_mInviteCampaign.load(); }
void MCouponData::loadCheckMInviteCampaign() { m_mInviteCampaign.loadCheck(); }
std::vector<MInviteCampaign*> MCouponData::getMInviteCampaignListAll() { return m_mInviteCampaign.listAll(); }
void MCouponData::clearMInviteCampaign() { m_mInviteCampaign.clear(); }

}  // namespace Data
