// @file Cached user row IUserInvited: the invitation the player registered under in a campaign, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserInvited {
  int userId {};
  int inviteCampaignId {};
  int inviteUserId {};  // the inviting player
  char inviteCode[64] {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserInvited> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserInvited", {
        field("userId", &IUserInvited::userId),
        field("inviteCampaignId", &IUserInvited::inviteCampaignId),
        field("inviteUserId", &IUserInvited::inviteUserId),
        field("inviteCode", &IUserInvited::inviteCode),
        field("insertDatetime", &IUserInvited::insertDatetime),
        field("updateDatetime", &IUserInvited::updateDatetime),
    }, {"userId", "inviteCampaignId"});
    return layout;
  }
};

}  // namespace Data
