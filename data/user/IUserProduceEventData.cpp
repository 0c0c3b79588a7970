// @file Table set of the player's produce-event rows: standing per event and progress per student.
#include "data/user/IUserProduceEventData.h"

namespace Data {

void IUserProduceEventData::loadUserData() {
  clearUserData();
  loadIUserProduce();
  loadIUserProduceQuest();
}

void IUserProduceEventData::clearUserData() {
  clearIUserProduce();
  clearIUserProduceQuest();
}

}  // namespace Data
