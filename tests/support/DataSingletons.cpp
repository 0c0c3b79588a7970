// @file Tearing down the data layer between tests.
#include "tests/support/DataSingletons.h"

#include "Classes/core/GameDataManager.h"
#include "data/db/MasterDB.h"
#include "data/local/OtherDataManager.h"
#include "data/local/UserSettingData.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"

namespace testsupport {

// Destroys the shared data objects between tests, the caches and managers first and the master
// database connection last, so the managers are gone by the time the connection is destroyed.
void destroyDataSingletons() {
  Data::UserDataManager::destroyInstance();
  Data::OtherDataManager::destroyInstance();
  UserSettingData::destroyInstance();
  Data::MDataManager::destroyInstance();
  Data::GameDataManager::destroyInstance();
  Data::MasterDB::destroyInstance();
}

}  // namespace testsupport
