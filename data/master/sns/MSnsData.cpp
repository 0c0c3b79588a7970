// @file Holder of the social-network campaign tables: campaigns and their per-network details.
#include "data/master/sns/MSnsData.h"

namespace Data {

void MSnsData::clearMasterData() {
  m_mSnsCampaignDetail.clear();
  m_mSnsCampaign.clear();
}

void MSnsData::loadMasterData() {
  clearMasterData();
  m_mSnsCampaignDetail.load();
  m_mSnsCampaign.load();
}

}  // namespace Data
