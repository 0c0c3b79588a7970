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
  MItemData();
  virtual ~MItemData();
  MItemData(const MItemData&) = delete;
  MItemData& operator=(const MItemData&) = delete;

  void loadMConsumeItem();
  void loadCheckMConsumeItem();
  std::vector<MConsumeItem*> getMConsumeItemList();
  void clearMConsumeItem();

  void loadMConsumeItemEffect();
  void loadCheckMConsumeItemEffect();
  std::vector<MConsumeItemEffect*> getMConsumeItemEffectList();
  void clearMConsumeItemEffect();

  void loadMConsumeItemCondition();
  void loadCheckMConsumeItemCondition();
  std::vector<MConsumeItemCondition*> getMConsumeItemConditionList();
  void clearMConsumeItemCondition();

  void loadMConsumeItemBelovedEffect();
  void loadCheckMConsumeItemBelovedEffect();
  std::vector<MConsumeItemBelovedEffect*> getMConsumeItemBelovedEffectList();
  void clearMConsumeItemBelovedEffect();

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
