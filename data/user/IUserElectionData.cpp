// @file Table set of the character election's points: per character, and what the player gave each.
#include "data/user/IUserElectionData.h"

namespace Data {

void IUserElectionData::loadUserData() {
  clearUserData();
  loadICharacterElectionPoint();
  loadIUserCharacterElectionPoint();
}

void IUserElectionData::clearUserData() {
  clearICharacterElectionPoint();
  clearIUserCharacterElectionPoint();
}

}  // namespace Data
