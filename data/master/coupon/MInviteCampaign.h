// @file Master row MInviteCampaign of the coupon and invitation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MInviteCampaign {
  char manageComment[256] {};
  char endDatetime[64] {};  // end of the period, date-time text
  char title[128] {};  // title text
  char insertDatetime[64] {};
  int inviteCampaignId {};  // campaign id
  char updateDatetime[64] {};
  char startDatetime[64] {};  // start of the period, date-time text
  int campaignInvitedRewardId {};  // reward set for the invited player
  char bannerImagePath[256] {};  // banner image file path
};

namespace Data {

template <>
struct MasterRowLayout<MInviteCampaign> {
  static const TableLayout& get() {
    static const TableLayout layout("MInviteCampaign", {
        field("manageComment", &MInviteCampaign::manageComment),
        field("endDatetime", &MInviteCampaign::endDatetime),
        field("title", &MInviteCampaign::title),
        field("insertDatetime", &MInviteCampaign::insertDatetime),
        field("inviteCampaignId", &MInviteCampaign::inviteCampaignId),
        field("updateDatetime", &MInviteCampaign::updateDatetime),
        field("startDatetime", &MInviteCampaign::startDatetime),
        field("campaignInvitedRewardId", &MInviteCampaign::campaignInvitedRewardId),
        field("bannerImagePath", &MInviteCampaign::bannerImagePath),
    }, {});
    return layout;
  }
};

}  // namespace Data
