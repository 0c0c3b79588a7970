// @file Cached user row IUserInvite: the player's own invitation code of a campaign, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserInvite {
  int userId {};
  int inviteCampaignId {};
  char inviteCode[64] {};
  int inviteCount {};  // players invited with the code
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserInvite> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserInvite", {
        field("userId", &IUserInvite::userId),
        field("inviteCampaignId", &IUserInvite::inviteCampaignId),
        field("inviteCode", &IUserInvite::inviteCode),
        field("inviteCount", &IUserInvite::inviteCount),
        field("insertDatetime", &IUserInvite::insertDatetime),
        field("updateDatetime", &IUserInvite::updateDatetime),
    }, {"userId", "inviteCampaignId"});
    return layout;
  }
};

}  // namespace Data
