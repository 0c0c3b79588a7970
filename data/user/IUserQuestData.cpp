// @file Table set of the player's quest progress: chapters reached and chapter cards obtained.
#include "data/user/IUserQuestData.h"

namespace Data {

void IUserQuestData::loadUserData() {
  clearUserData();
  loadIUserQuest();
  loadTUserQuestCardReward();
}

void IUserQuestData::clearUserData() {
  m_iUserQuest.clear();
  m_tUserQuestCardReward.clear();
}

}  // namespace Data
