// @file Table set of the player's mission progress: character, main, event and daily missions and their conditions.
#include "data/user/IUserSchoolData.h"

namespace Data {

void IUserSchoolData::loadUserData() {
  clearUserData();
  loadIUserCharacterMission();
  loadIUserMainMission();
  loadIUserMainMissionDetail();
  loadIUserEventMission();
  loadIUserCharacterMissionDetail();
  loadIUserDailyMission();
  loadIUserDailyMissionDetail();
  loadIUserEventMissionDetail();
}

void IUserSchoolData::clearUserData() {
  clearIUserCharacterMission();
  clearIUserMainMission();
  clearIUserMainMissionDetail();
  clearIUserEventMission();
  clearIUserCharacterMissionDetail();
  clearIUserDailyMission();
  clearIUserDailyMissionDetail();
  clearIUserEventMissionDetail();
}

}  // namespace Data
