// @file Holder of the consumable items, their effects, use conditions and affection-dependent effects.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/item/MConsumeItemEffect.h"
#include "data/master/item/MConsumeItemCondition.h"
#include "data/master/item/MConsumeItemBelovedEffect.h"

namespace Data {

// Tables named with a small letter ("mConsumeItem"); getters end in `List`; no set operations.
class MItemData {
 public:
  MItemData() = default;
  virtual ~MItemData() = default;
  MItemData(const MItemData&) = delete;
  MItemData& operator=(const MItemData&) = delete;

  void loadMConsumeItem() { m_mConsumeItem.load(); }
  void loadCheckMConsumeItem() { m_mConsumeItem.loadCheck(); }
  std::vector<MConsumeItem*> getMConsumeItemList() { return m_mConsumeItem.listAll(); }
  void clearMConsumeItem() { m_mConsumeItem.clear(); }

  void loadMConsumeItemEffect() { m_mConsumeItemEffect.load(); }
  void loadCheckMConsumeItemEffect() { m_mConsumeItemEffect.loadCheck(); }
  std::vector<MConsumeItemEffect*> getMConsumeItemEffectList() { return m_mConsumeItemEffect.listAll(); }
  void clearMConsumeItemEffect() { m_mConsumeItemEffect.clear(); }

  void loadMConsumeItemCondition() { m_mConsumeItemCondition.load(); }
  void loadCheckMConsumeItemCondition() { m_mConsumeItemCondition.loadCheck(); }
  std::vector<MConsumeItemCondition*> getMConsumeItemConditionList() { return m_mConsumeItemCondition.listAll(); }
  void clearMConsumeItemCondition() { m_mConsumeItemCondition.clear(); }

  void loadMConsumeItemBelovedEffect() { m_mConsumeItemBelovedEffect.load(); }
  void loadCheckMConsumeItemBelovedEffect() { m_mConsumeItemBelovedEffect.loadCheck(); }
  std::vector<MConsumeItemBelovedEffect*> getMConsumeItemBelovedEffectList() { return m_mConsumeItemBelovedEffect.listAll(); }
  void clearMConsumeItemBelovedEffect() { m_mConsumeItemBelovedEffect.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MConsumeItem> m_mConsumeItem;
  MasterTable<MConsumeItemEffect> m_mConsumeItemEffect;
  MasterTable<MConsumeItemCondition> m_mConsumeItemCondition;
  MasterTable<MConsumeItemBelovedEffect> m_mConsumeItemBelovedEffect;
};

}  // namespace Data
