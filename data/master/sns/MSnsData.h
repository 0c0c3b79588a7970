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
  MSnsData() = default;
  virtual ~MSnsData() = default;
  MSnsData(const MSnsData&) = delete;
  MSnsData& operator=(const MSnsData&) = delete;

  void loadMSnsCampaignDetail() { m_mSnsCampaignDetail.load(); }
  void loadCheckMSnsCampaignDetail() { m_mSnsCampaignDetail.loadCheck(); }
  std::vector<MSnsCampaignDetail*> getMSnsCampaignDetailListAll() { return m_mSnsCampaignDetail.listAll(); }
  void setMSnsCampaignDetail(const MSnsCampaignDetail& row) { m_mSnsCampaignDetail.set(row); }

  void loadMSnsCampaign() { m_mSnsCampaign.load(); }
  void loadCheckMSnsCampaign() { m_mSnsCampaign.loadCheck(); }
  std::vector<MSnsCampaign*> getMSnsCampaignListAll() { return m_mSnsCampaign.listAll(); }
  void setMSnsCampaign(const MSnsCampaign& row) { m_mSnsCampaign.set(row); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  MasterTable<MSnsCampaignDetail> m_mSnsCampaignDetail;
  MasterTable<MSnsCampaign> m_mSnsCampaign;
};

}  // namespace Data
