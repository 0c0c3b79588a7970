// @file Cached user row IUserSnsCampaign: the player's participation in one share campaign, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserSnsCampaign {
  int userId {};
  int snsType {};
  int snsCampaignId {};
  char insertDatetime[256] {};
  char lastPostDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserSnsCampaign> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserSnsCampaign", {
        field("userId", &IUserSnsCampaign::userId),
        field("snsType", &IUserSnsCampaign::snsType),
        field("snsCampaignId", &IUserSnsCampaign::snsCampaignId),
        field("insertDatetime", &IUserSnsCampaign::insertDatetime),
        field("lastPostDatetime", &IUserSnsCampaign::lastPostDatetime),
        field("updateDatetime", &IUserSnsCampaign::updateDatetime),
    }, {"userId", "snsType", "snsCampaignId"});
    return layout;
  }
};

}  // namespace Data
