// @file The card pickers' shared choices.
#include "Classes/ccb/parts/card/CardSelectDefaults.h"

#include "Classes/core/GameDataManager.h"
#include "engine/platform/CCUserDefault.h"

namespace CardSelectDefaults {

namespace {

// Holds the sort names and loads the pickers' shared selection. The position in the table is the
// sort number kept in the user defaults, so reordering the names would change what a saved number
// means.
const char* const kSortNames[kSortCount] = {
  "新着順", "戦闘力高い順", "戦闘力低い順", "コスト高い順", "コスト低い順", "レアリティ高い順", "レアリティ低い順",
  "Lv高い順", "Lv低い順", "攻撃高い順", "攻撃低い順", "防御高い順", "防御低い順", "親愛度高い順", "親愛度低い順",
};

}  // namespace

const char* sortName(int sort) { return sort >= 0 && sort < kSortCount ? kSortNames[sort] : ""; }

Data::CardSelectTypeData load() {
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  Data::CardSelectTypeData select;
  manager->getCardSelectTypeData(&select);
  // A sort already set wins over the user defaults, for the filter too.
  if (select.sortType != kSortUnset) return select;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  select.sortType = defaults->getIntegerForKey(kSortKey, kDefaultSort);
  select.skillDisplayType = defaults->getIntegerForKey(kFilterKey, kDefaultFilter);
  // Stored back so that later loads find the sort set and skip the defaults.
  manager->setCardSelectTypeData(&select);
  return select;
}

}  // namespace CardSelectDefaults
