// @file Facade of the player's server-side settings and access-date counters.
#pragma once

#include <vector>

#include "data/user/IUserAccessDateCount.h"
#include "data/user/IUserSettings.h"

namespace Data {

// Built on the caller's stack; holds nothing. A miss answers false and leaves `out` untouched.
class UserDataWork {
 public:
  UserDataWork() = default;
  virtual ~UserDataWork() = default;

  bool getIUserSettings(int userId, int settingType, IUserSettings* out);
  bool getIUserAccessDateCount(int userId, int functionType, IUserAccessDateCount* out);
  std::vector<IUserSettings> getIUserSettingsListAll();
  std::vector<IUserAccessDateCount> getIUserAccessDateCountListAll();
  // Memory only.
  void setIUserSettings(const IUserSettings& row);
  void setIUserAccessDateCount(const IUserAccessDateCount& row);
};

}  // namespace Data
