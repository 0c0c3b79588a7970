// @file Holder of the login stamp-card tables: cards, days, rewards and reward choices.
#include "data/master/stampcard/MStampcardData.h"

namespace Data {

void MStampcardData::clearMasterData() {
  m_mStampcardDetail.clear();
  m_mStampcardRewardDetail.clear();
  m_mStampcard.clear();
  m_mStampcardReward.clear();
  m_mStampcardSelect.clear();
  m_mStampcardSelectInfo.clear();
  m_mStampcardSelectReward.clear();
}

void MStampcardData::loadMasterData() {
  clearMasterData();
  m_mStampcardDetail.load();
  m_mStampcardRewardDetail.load();
  m_mStampcard.load();
  m_mStampcardReward.load();
  m_mStampcardSelect.load();
  m_mStampcardSelectInfo.load();
  m_mStampcardSelectReward.load();
}

}  // namespace Data
