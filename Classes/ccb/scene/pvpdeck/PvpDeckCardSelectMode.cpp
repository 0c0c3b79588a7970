// @file The back picker's skill filter, sort and thumbnail status.
#include "Classes/ccb/scene/pvpdeck/PvpDeckCardSelectMode.h"

#include "Classes/ccb/parts/pvpdeck/PvpDeckFormRules.h"
#include "Classes/core/GameDataManager.h"
#include "engine/platform/CCUserDefault.h"

// Carries the picker's filter, sort and thumbnail status between the scene and the shared stores.
// Loading copies the selection CardSelectDefaults provides, and storing writes the game-data
// manager as well as the user defaults.
PvpDeckCardSelectMode PvpDeckCardSelectMode::load() {
  const Data::CardSelectTypeData select = CardSelectDefaults::load();
  PvpDeckCardSelectMode mode;
  mode.sort = select.sortType;
  mode.filter = select.skillDisplayType;
  mode.status = select.thumbStatusType;
  return mode;
}

void PvpDeckCardSelectMode::storeFilter(int filter) {
  Data::GameDataManager::sharedManager()->setCardSelectSkillDisplayType(filter);
  CCUserDefault::sharedUserDefault()->setIntegerForKey(kFilterKey, filter);
}

void PvpDeckCardSelectMode::storeSort(int sort) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setCardSelectSortType(sort);
  // The status is always derived from the sort and has no user-default entry written here.
  data->setCardThumbStatusType(PvpDeckFormRules::statusTypeForSort(sort));
  CCUserDefault::sharedUserDefault()->setIntegerForKey(kSortKey, sort);
}
