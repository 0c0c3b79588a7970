// @file Holder of the player levels, badges and purchase-limit age bands.
#include "data/master/user/MUserData.h"

namespace Data {

// Keeps player levels, badges and age bands in three independent tables, with per-table calls that
// pass straight through. The level lookup scans the level list, and the full load empties all
// three tables but refills only two.
MUserData::MUserData() = default;
MUserData::~MUserData() = default;

MUserLevel* MUserData::getMUserLevel(unsigned int level) {
  for (MUserLevel* row : m_mUserLevel.listAll()) {
    // The stored level is signed, so it is cast to match the argument; a row holding -1 would
    // answer to 4294967295.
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
  // Load appends to what is there, so clearing first keeps a repeated call from doubling the rows.
  clearMasterData();
  m_mUserLevel.load();
  m_mBadge.load();
}

void MUserData::loadMUserLevel() { m_mUserLevel.load(); }
void MUserData::loadCheckMUserLevel() { m_mUserLevel.loadCheck(); }
std::vector<MUserLevel*> MUserData::getMUserLevelListAll() { return m_mUserLevel.listAll(); }
void MUserData::setMUserLevel(const MUserLevel& row) { m_mUserLevel.set(row); }
void MUserData::clearMUserLevel() { m_mUserLevel.clear(); }
void MUserData::loadMBadge() { m_mBadge.load(); }
void MUserData::loadCheckMBadge() { m_mBadge.loadCheck(); }
std::vector<MBadge*> MUserData::getMBadgeListAll() { return m_mBadge.listAll(); }
void MUserData::setMBadge(const MBadge& row) { m_mBadge.set(row); }
void MUserData::clearMBadge() { m_mBadge.clear(); }
void MUserData::loadMTargetAge() { m_mTargetAge.load(); }
void MUserData::loadCheckMTargetAge() { m_mTargetAge.loadCheck(); }
std::vector<MTargetAge*> MUserData::getMTargetAgeListAll() { return m_mTargetAge.listAll(); }
void MUserData::setMTargetAge(const MTargetAge& row) { m_mTargetAge.set(row); }
void MUserData::clearMTargetAge() { m_mTargetAge.clear(); }

}  // namespace Data
