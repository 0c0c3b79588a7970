// @file Holder of the consumable items, their effects, use conditions and affection-dependent effects.
#include "data/master/item/MItemData.h"

namespace Data {

void MItemData::clearMasterData() {
  m_mConsumeItem.clear();
  m_mConsumeItemEffect.clear();
  m_mConsumeItemCondition.clear();
  m_mConsumeItemBelovedEffect.clear();
}

void MItemData::loadMasterData() {
  clearMasterData();
  m_mConsumeItem.load();
  m_mConsumeItemEffect.load();
  m_mConsumeItemCondition.load();
  m_mConsumeItemBelovedEffect.load();
}

}  // namespace Data
