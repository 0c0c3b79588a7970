// @file Master row MInviteCampaignReward of the coupon and invitation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MInviteCampaignReward {
  int campaignRewardId {};  // reward set granted at that count
  char insertDatetime[64] {};
  int inviteCount {};  // number of invited players needed
  int inviteCampaignId {};  // campaign the row belongs to
  char updateDatetime[64] {};
  int recommendFlg {};
};

namespace Data {

template <>
struct MasterRowLayout<MInviteCampaignReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MInviteCampaignReward", {
        field("campaignRewardId", &MInviteCampaignReward::campaignRewardId),
        field("insertDatetime", &MInviteCampaignReward::insertDatetime),
        field("inviteCount", &MInviteCampaignReward::inviteCount),
        field("inviteCampaignId", &MInviteCampaignReward::inviteCampaignId),
        field("updateDatetime", &MInviteCampaignReward::updateDatetime),
        field("recommendFlg", &MInviteCampaignReward::recommendFlg),
    }, {});
    return layout;
  }
};

}  // namespace Data
