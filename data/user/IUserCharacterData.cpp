// @file Table set of the player's standing with each character and the costumes owned for them.
#include "data/user/IUserCharacterData.h"

namespace Data {

void IUserCharacterData::loadUserData() {
  clearUserData();
  loadIUserCharacter();
  loadIUserCharacterCostume();
}

void IUserCharacterData::clearUserData() {
  clearIUserCharacter();
  clearIUserCharacterCostume();
}

}  // namespace Data
