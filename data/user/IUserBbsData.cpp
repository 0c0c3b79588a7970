// @file Table set of the community board: topics, the player's own entries and the responses.
#include "data/user/IUserBbsData.h"

namespace Data {

void IUserBbsData::loadUserData() {
  clearUserData();
  loadIBbsTopic();
  loadIUserBbs();
  loadIBbsResponse();
}

void IUserBbsData::clearUserData() {
  clearIBbsTopic();
  clearIUserBbs();
  clearIBbsResponse();
}

}  // namespace Data
