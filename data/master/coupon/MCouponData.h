// @file Holder of the coupon campaigns, coupon codes, invitation campaigns and their reward sets.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/coupon/MCampaignReward.h"
#include "data/master/coupon/MCampaignRewardDetail.h"
#include "data/master/coupon/MCouponCampaign.h"
#include "data/master/coupon/MInviteCampaignReward.h"
#include "data/master/coupon/MCouponCode.h"
#include "data/master/coupon/MInviteCampaign.h"

namespace Data {

// Coupon and invitation master tables; no set operations.
class MCouponData {
 public:
  MCouponData() = default;
  virtual ~MCouponData() = default;
  MCouponData(const MCouponData&) = delete;
  MCouponData& operator=(const MCouponData&) = delete;

  void loadMCampaignReward() { m_mCampaignReward.load(); }
  void loadCheckMCampaignReward() { m_mCampaignReward.loadCheck(); }
  std::vector<MCampaignReward*> getMCampaignRewardListAll() { return m_mCampaignReward.listAll(); }
  void clearMCampaignReward() { m_mCampaignReward.clear(); }

  void loadMCampaignRewardDetail() { m_mCampaignRewardDetail.load(); }
  void loadCheckMCampaignRewardDetail() { m_mCampaignRewardDetail.loadCheck(); }
  std::vector<MCampaignRewardDetail*> getMCampaignRewardDetailListAll() { return m_mCampaignRewardDetail.listAll(); }
  void clearMCampaignRewardDetail() { m_mCampaignRewardDetail.clear(); }

  void loadMCouponCampaign() { m_mCouponCampaign.load(); }
  void loadCheckMCouponCampaign() { m_mCouponCampaign.loadCheck(); }
  std::vector<MCouponCampaign*> getMCouponCampaignListAll() { return m_mCouponCampaign.listAll(); }
  void clearMCouponCampaign() { m_mCouponCampaign.clear(); }

  void loadMInviteCampaignReward() { m_mInviteCampaignReward.load(); }
  void loadCheckMInviteCampaignReward() { m_mInviteCampaignReward.loadCheck(); }
  std::vector<MInviteCampaignReward*> getMInviteCampaignRewardListAll() { return m_mInviteCampaignReward.listAll(); }
  void clearMInviteCampaignReward() { m_mInviteCampaignReward.clear(); }

  void loadMCouponCode() { m_mCouponCode.load(); }
  void loadCheckMCouponCode() { m_mCouponCode.loadCheck(); }
  std::vector<MCouponCode*> getMCouponCodeListAll() { return m_mCouponCode.listAll(); }
  void clearMCouponCode() { m_mCouponCode.clear(); }

  void loadMInviteCampaign() { m_mInviteCampaign.load(); }
  void loadCheckMInviteCampaign() { m_mInviteCampaign.loadCheck(); }
  std::vector<MInviteCampaign*> getMInviteCampaignListAll() { return m_mInviteCampaign.listAll(); }
  void clearMInviteCampaign() { m_mInviteCampaign.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the six tables, whatever the argument.
  void loadMasterData(bool force);

 private:
  MasterTable<MCampaignReward> m_mCampaignReward;
  MasterTable<MCampaignRewardDetail> m_mCampaignRewardDetail;
  MasterTable<MCouponCampaign> m_mCouponCampaign;
  MasterTable<MInviteCampaignReward> m_mInviteCampaignReward;
  MasterTable<MCouponCode> m_mCouponCode;
  MasterTable<MInviteCampaign> m_mInviteCampaign;
};

}  // namespace Data
