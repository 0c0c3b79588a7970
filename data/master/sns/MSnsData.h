// @file Holder of the social-network campaign tables: campaigns and their per-network details.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/sns/MSnsCampaignDetail.h"
#include "data/master/sns/MSnsCampaign.h"

namespace Data {

// The social-network campaign tables.
class MSnsData {
 public:
  MSnsData();
  virtual ~MSnsData();
  MSnsData(const MSnsData&) = delete;
  MSnsData& operator=(const MSnsData&) = delete;

  void loadMSnsCampaignDetail();
  void loadCheckMSnsCampaignDetail();
  std::vector<MSnsCampaignDetail*> getMSnsCampaignDetailListAll();
  void setMSnsCampaignDetail(const MSnsCampaignDetail& row);

  void loadMSnsCampaign();
  void loadCheckMSnsCampaign();
  std::vector<MSnsCampaign*> getMSnsCampaignListAll();
  void setMSnsCampaign(const MSnsCampaign& row);

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  MasterTable<MSnsCampaignDetail> m_mSnsCampaignDetail;
  MasterTable<MSnsCampaign> m_mSnsCampaign;
};

}  // namespace Data
