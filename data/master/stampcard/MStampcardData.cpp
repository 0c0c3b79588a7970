// @file Holder of the login stamp-card tables: cards, days, rewards and reward choices.
#include "data/master/stampcard/MStampcardData.h"

namespace Data {

// Passes calls through to seven independent MasterTable members, one for each row type. No result
// or status is kept here: the load and clear calls return nothing, and the list calls hand back
// what the table gives. A full reload goes through loadMasterData, which empties the whole set
// before filling it, while the single-table calls let a caller refresh or drop one table alone.
MStampcardData::MStampcardData() = default;
// Defined here rather than in the header; the tables are then destroyed as members, in reverse
// order of declaration.
MStampcardData::~MStampcardData() = default;

// A table added to the class needs a line here as well as in loadMasterData. If it is left out
// here, a full reload would call load on it without a clear before it.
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
  // Clearing comes first for the whole set, so while the loads below run, a table whose turn has
  // not come is empty rather than holding rows of the previous load.
  clearMasterData();
  m_mStampcardDetail.load();
  m_mStampcardRewardDetail.load();
  m_mStampcard.load();
  m_mStampcardReward.load();
  m_mStampcardSelect.load();
  m_mStampcardSelectInfo.load();
  m_mStampcardSelectReward.load();
}

// Touches the detail table only and does not clear it beforehand, in contrast to loadMasterData.
void MStampcardData::loadMStampcardDetail() { m_mStampcardDetail.load(); }
// The loadCheck calls are separate entry points: loadMasterData uses load for each table and never
// goes through them.
void MStampcardData::loadCheckMStampcardDetail() { m_mStampcardDetail.loadCheck(); }
std::vector<MStampcardDetail*> MStampcardData::getMStampcardDetailListAll() { return m_mStampcardDetail.listAll(); }
// Rows of the other tables that carry the same stampcardType or dayCount stay in place, so
// clearing one table can leave the set incomplete until it is loaded again.
void MStampcardData::clearMStampcardDetail() { m_mStampcardDetail.clear(); }
void MStampcardData::loadMStampcardRewardDetail() { m_mStampcardRewardDetail.load(); }
void MStampcardData::loadCheckMStampcardRewardDetail() { m_mStampcardRewardDetail.loadCheck(); }
std::vector<MStampcardRewardDetail*> MStampcardData::getMStampcardRewardDetailListAll() { return m_mStampcardRewardDetail.listAll(); }
void MStampcardData::clearMStampcardRewardDetail() { m_mStampcardRewardDetail.clear(); }
void MStampcardData::loadMStampcard() { m_mStampcard.load(); }
void MStampcardData::loadCheckMStampcard() { m_mStampcard.loadCheck(); }
std::vector<MStampcard*> MStampcardData::getMStampcardListAll() { return m_mStampcard.listAll(); }
void MStampcardData::clearMStampcard() { m_mStampcard.clear(); }
void MStampcardData::loadMStampcardReward() { m_mStampcardReward.load(); }
void MStampcardData::loadCheckMStampcardReward() { m_mStampcardReward.loadCheck(); }
std::vector<MStampcardReward*> MStampcardData::getMStampcardRewardListAll() { return m_mStampcardReward.listAll(); }
void MStampcardData::clearMStampcardReward() { m_mStampcardReward.clear(); }
void MStampcardData::loadMStampcardSelect() { m_mStampcardSelect.load(); }
void MStampcardData::loadCheckMStampcardSelect() { m_mStampcardSelect.loadCheck(); }
std::vector<MStampcardSelect*> MStampcardData::getMStampcardSelectListAll() { return m_mStampcardSelect.listAll(); }
void MStampcardData::clearMStampcardSelect() { m_mStampcardSelect.clear(); }
void MStampcardData::loadMStampcardSelectInfo() { m_mStampcardSelectInfo.load(); }
void MStampcardData::loadCheckMStampcardSelectInfo() { m_mStampcardSelectInfo.loadCheck(); }
std::vector<MStampcardSelectInfo*> MStampcardData::getMStampcardSelectInfoListAll() { return m_mStampcardSelectInfo.listAll(); }
void MStampcardData::clearMStampcardSelectInfo() { m_mStampcardSelectInfo.clear(); }
void MStampcardData::loadMStampcardSelectReward() { m_mStampcardSelectReward.load(); }
void MStampcardData::loadCheckMStampcardSelectReward() { m_mStampcardSelectReward.loadCheck(); }
std::vector<MStampcardSelectReward*> MStampcardData::getMStampcardSelectRewardListAll() { return m_mStampcardSelectReward.listAll(); }
void MStampcardData::clearMStampcardSelectReward() { m_mStampcardSelectReward.clear(); }

}  // namespace Data
