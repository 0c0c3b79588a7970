// @file The player's data registration: what the platform bridge reads of the cached user rows.
#include "data/user/PlayerDataFeature.h"

#include <string>

#include "data/user/UserDataManager.h"
#include "platform/FeatureServices.h"

namespace Data {

namespace {

void fill(FeatureServices& services) {
  services.questPointRecoveryTime = [] {
    const IUserStatus* status = UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus();
    return std::string(status ? status->maxVitalRecoveryTime : "");
  };
}

}  // namespace

void PlayerDataFeature::registerFeature() { FeatureServices::get().addProvider(&fill); }

}  // namespace Data
