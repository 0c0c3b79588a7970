// @file Facade of the player's server-side settings and access-date counters.
#include "data/work/UserDataWork.h"

#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

// Answers lookups of the player's settings and access-date counters by scanning the lists of the
// shared manager's MyUserData, and passes new rows to that same object. It is fetched again on
// each call, so no pointer to it is kept between calls.
MyUserData* myUser() { return UserDataManager::sharedManager()->getMyUserData(); }

}  // namespace

// Both fields must match, so a row of the same setting type under another user id is passed over;
// with duplicates the earliest in the list wins.
bool UserDataWork::getIUserSettings(int userId, int settingType, IUserSettings* out) {
  return FacadeQuery::copyFirst(myUser()->getIUserSettingsListAll(), out, [=](const IUserSettings& row) {
    return row.userId == userId && row.settingType == settingType;
  });
}

bool UserDataWork::getIUserAccessDateCount(int userId, int functionType, IUserAccessDateCount* out) {
  return FacadeQuery::copyFirst(myUser()->getIUserAccessDateCountListAll(), out, [=](const IUserAccessDateCount& row) {
    return row.userId == userId && row.functionType == functionType;
  });
}

// Called without a condition, the copy takes in the rows of every user id in the list; a caller
// that wants one player's rows must filter them.
std::vector<IUserSettings> UserDataWork::getIUserSettingsListAll() {
  return FacadeQuery::copies(myUser()->getIUserSettingsListAll());
}

std::vector<IUserAccessDateCount> UserDataWork::getIUserAccessDateCountListAll() {
  return FacadeQuery::copies(myUser()->getIUserAccessDateCountListAll());
}

void UserDataWork::setIUserSettings(const IUserSettings& row) { myUser()->setIUserSettings(row); }

void UserDataWork::setIUserAccessDateCount(const IUserAccessDateCount& row) { myUser()->setIUserAccessDateCount(row); }

}  // namespace Data
