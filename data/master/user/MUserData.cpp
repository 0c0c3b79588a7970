// @file Holder of the player levels, badges and purchase-limit age bands.
#include "data/master/user/MUserData.h"

namespace Data {

MUserLevel* MUserData::getMUserLevel(unsigned int level) {
  for (MUserLevel* row : m_mUserLevel.listAll()) {
    if (static_cast<unsigned int>(row->level) == level) return row;
  }
  return nullptr;
}

void MUserData::clearMasterData() {
  m_mUserLevel.clear();
  m_mBadge.clear();
  m_mTargetAge.clear();
}

void MUserData::loadMasterData() {
  clearMasterData();
  m_mUserLevel.load();
  m_mBadge.load();
}

}  // namespace Data
