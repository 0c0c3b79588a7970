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
  MCouponData();
  virtual ~MCouponData();
  // With copying deleted, no implicit move exists either, so the holder has to be passed by
  // reference or pointer.
  MCouponData(const MCouponData&) = delete;
  MCouponData& operator=(const MCouponData&) = delete;

  // The same four operations repeat for each of the six tables. A call for one table leaves the
  // other five alone, and the single loader does not clear first as loadMasterData does.
  void loadMCampaignReward();
  void loadCheckMCampaignReward();
  // The vector is the caller's own and may be sorted or trimmed freely, but the pointers are not
  // const: a write through one changes the row itself.
  std::vector<MCampaignReward*> getMCampaignRewardListAll();
  void clearMCampaignReward();

  void loadMCampaignRewardDetail();
  void loadCheckMCampaignRewardDetail();
  std::vector<MCampaignRewardDetail*> getMCampaignRewardDetailListAll();
  void clearMCampaignRewardDetail();

  void loadMCouponCampaign();
  void loadCheckMCouponCampaign();
  std::vector<MCouponCampaign*> getMCouponCampaignListAll();
  void clearMCouponCampaign();

  void loadMInviteCampaignReward();
  void loadCheckMInviteCampaignReward();
  // The rows are steps of a campaign: inviteCampaignId 3, inviteCount 5 and campaignRewardId 20
  // mean that reward set 20 is granted at five invited players.
  std::vector<MInviteCampaignReward*> getMInviteCampaignRewardListAll();
  void clearMInviteCampaignReward();

  void loadMCouponCode();
  void loadCheckMCouponCode();
  std::vector<MCouponCode*> getMCouponCodeListAll();
  void clearMCouponCode();

  void loadMInviteCampaign();
  void loadCheckMInviteCampaign();
  std::vector<MInviteCampaign*> getMInviteCampaignListAll();
  void clearMInviteCampaign();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the six tables, whatever the argument.
  void loadMasterData(bool force);

 private:
  MasterTable<MCampaignReward> m_mCampaignReward;
  // Detail rows point to their set by campaignRewardId, and several rows may share one id. This
  // class does not check that the set exists.
  MasterTable<MCampaignRewardDetail> m_mCampaignRewardDetail;
  MasterTable<MCouponCampaign> m_mCouponCampaign;
  MasterTable<MInviteCampaignReward> m_mInviteCampaignReward;
  MasterTable<MCouponCode> m_mCouponCode;
  // The invited player's reward set is named on the campaign row itself, in
  // campaignInvitedRewardId; the steps by invite count are in MInviteCampaignReward.
  MasterTable<MInviteCampaign> m_mInviteCampaign;
};

}  // namespace Data
