// @file Master row MSnsCampaign of the SNS campaign master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Pairs a flat campaign row with a layout that binds each column name to a member through a member
// pointer. A default-built row holds zeros and empty strings.
struct MSnsCampaign {
  // Room for 255 characters plus the terminating zero, as in the other text columns here.
  char startDatetime[256] {};
  char endDatetime[256] {};
  int snsCampaignId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char name[256] {};
  int snsCampaignType {};
};

namespace Data {

template <>
struct MasterRowLayout<MSnsCampaign> {
  static const TableLayout& get() {
    // Built on the first call and shared by later ones, so callers must not expect a fresh layout.
    static const TableLayout layout("MSnsCampaign", {
        field("startDatetime", &MSnsCampaign::startDatetime),
        field("endDatetime", &MSnsCampaign::endDatetime),
        field("snsCampaignId", &MSnsCampaign::snsCampaignId),
        field("insertDatetime", &MSnsCampaign::insertDatetime),
        field("updateDatetime", &MSnsCampaign::updateDatetime),
        field("name", &MSnsCampaign::name),
        field("snsCampaignType", &MSnsCampaign::snsCampaignType),
    }, {"snsCampaignId"});
    return layout;
  }
};

}  // namespace Data
