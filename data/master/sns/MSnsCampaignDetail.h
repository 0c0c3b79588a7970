// @file Master row MSnsCampaignDetail of the SNS campaign master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one detail of a campaign as a flat row and maps its columns by name for code that is
// generic over the row type. The row refers to its campaign by number, not by pointer.
struct MSnsCampaignDetail {
  int snsRewardType {};
  char endDatetime[256] {};
  int internalNumber {};
  // MSnsCampaign has a column of the same name. Here the closing list combines it with snsType and
  // internalNumber, so rows (7, 1, 1) and (7, 1, 2) share a campaign yet differ as a triple.
  int snsCampaignId {};
  char insertDatetime[256] {};
  char message[256] {};
  int rewardGroupId {};
  int snsType {};
  char updateDatetime[256] {};
  char startDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MSnsCampaignDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("MSnsCampaignDetail", {
        field("snsRewardType", &MSnsCampaignDetail::snsRewardType),
        field("endDatetime", &MSnsCampaignDetail::endDatetime),
        field("internalNumber", &MSnsCampaignDetail::internalNumber),
        field("snsCampaignId", &MSnsCampaignDetail::snsCampaignId),
        field("insertDatetime", &MSnsCampaignDetail::insertDatetime),
        field("message", &MSnsCampaignDetail::message),
        field("rewardGroupId", &MSnsCampaignDetail::rewardGroupId),
        field("snsType", &MSnsCampaignDetail::snsType),
        field("updateDatetime", &MSnsCampaignDetail::updateDatetime),
        field("startDatetime", &MSnsCampaignDetail::startDatetime),
    }, {"snsCampaignId", "snsType", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
