// @file Holder of the consumable items, their effects, use conditions and affection-dependent effects.
#include "data/master/item/MItemData.h"

namespace Data {

// Forwards each request to one of four independent MasterTable members, so the row handling itself
// stays in MasterTable. Rows come in through the load calls and go out as pointers through the
// List getters. A clear deletes the rows, so pointers fetched earlier must be dropped before a
// clear or a full reload.
MItemData::MItemData() = default;
MItemData::~MItemData() = default;

void MItemData::clearMasterData() {
  m_mConsumeItem.clear();
  m_mConsumeItemEffect.clear();
  m_mConsumeItemCondition.clear();
  m_mConsumeItemBelovedEffect.clear();
}

void MItemData::loadMasterData() {
  // Emptying first makes this a full refresh: all four tables are read again, even those already
  // filled.
  clearMasterData();
  m_mConsumeItem.load();
  m_mConsumeItemEffect.load();
  m_mConsumeItemCondition.load();
  m_mConsumeItemBelovedEffect.load();
}

void MItemData::loadMConsumeItem() { m_mConsumeItem.load(); }
// Unlike the plain load above, the check leaves a table that already has rows as it is.
void MItemData::loadCheckMConsumeItem() { m_mConsumeItem.loadCheck(); }
// The vector is a fresh one for the caller, but its pointers lead to the table's rows.
std::vector<MConsumeItem*> MItemData::getMConsumeItemList() { return m_mConsumeItem.listAll(); }
void MItemData::clearMConsumeItem() { m_mConsumeItem.clear(); }
void MItemData::loadMConsumeItemEffect() { m_mConsumeItemEffect.load(); }
void MItemData::loadCheckMConsumeItemEffect() { m_mConsumeItemEffect.loadCheck(); }
std::vector<MConsumeItemEffect*> MItemData::getMConsumeItemEffectList() { return m_mConsumeItemEffect.listAll(); }
void MItemData::clearMConsumeItemEffect() { m_mConsumeItemEffect.clear(); }
void MItemData::loadMConsumeItemCondition() { m_mConsumeItemCondition.load(); }
void MItemData::loadCheckMConsumeItemCondition() { m_mConsumeItemCondition.loadCheck(); }
std::vector<MConsumeItemCondition*> MItemData::getMConsumeItemConditionList() { return m_mConsumeItemCondition.listAll(); }
void MItemData::clearMConsumeItemCondition() { m_mConsumeItemCondition.clear(); }
void MItemData::loadMConsumeItemBelovedEffect() { m_mConsumeItemBelovedEffect.load(); }
void MItemData::loadCheckMConsumeItemBelovedEffect() { m_mConsumeItemBelovedEffect.loadCheck(); }
std::vector<MConsumeItemBelovedEffect*> MItemData::getMConsumeItemBelovedEffectList() { return m_mConsumeItemBelovedEffect.listAll(); }
void MItemData::clearMConsumeItemBelovedEffect() { m_mConsumeItemBelovedEffect.clear(); }

}  // namespace Data
