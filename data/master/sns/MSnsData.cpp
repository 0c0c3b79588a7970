// @file Holder of the social-network campaign tables: campaigns and their per-network details.
#include "data/master/sns/MSnsData.h"

namespace Data {

// Forwards each operation to one of two MasterTable members, which hold the rows. The whole-holder
// calls treat both tables alike, while the single-table calls leave the other one untouched.
MSnsData::MSnsData() = default;
MSnsData::~MSnsData() = default;

void MSnsData::clearMasterData() {
  m_mSnsCampaignDetail.clear();
  m_mSnsCampaign.clear();
}

void MSnsData::loadMasterData() {
  // Both tables are emptied before either is loaded, so new campaigns never sit beside details
  // left from the previous load.
  clearMasterData();
  m_mSnsCampaignDetail.load();
  m_mSnsCampaign.load();
}

// Unlike loadMasterData, this does not call clear first.
void MSnsData::loadMSnsCampaignDetail() { m_mSnsCampaignDetail.load(); }
void MSnsData::loadCheckMSnsCampaignDetail() { m_mSnsCampaignDetail.loadCheck(); }
std::vector<MSnsCampaignDetail*> MSnsData::getMSnsCampaignDetailListAll() { return m_mSnsCampaignDetail.listAll(); }
void MSnsData::setMSnsCampaignDetail(const MSnsCampaignDetail& row) { m_mSnsCampaignDetail.set(row); }
void MSnsData::loadMSnsCampaign() { m_mSnsCampaign.load(); }
void MSnsData::loadCheckMSnsCampaign() { m_mSnsCampaign.loadCheck(); }
std::vector<MSnsCampaign*> MSnsData::getMSnsCampaignListAll() { return m_mSnsCampaign.listAll(); }
void MSnsData::setMSnsCampaign(const MSnsCampaign& row) { m_mSnsCampaign.set(row); }

}  // namespace Data
