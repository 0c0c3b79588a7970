// @file Holder of the player levels, badges and purchase-limit age bands.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/user/MUserLevel.h"
#include "data/master/user/MBadge.h"
#include "data/master/user/MTargetAge.h"

namespace Data {

// Player levels, badges and the age bands of the purchase limits.
class MUserData {
 public:
  MUserData() = default;
  virtual ~MUserData() = default;
  MUserData(const MUserData&) = delete;
  MUserData& operator=(const MUserData&) = delete;

  void loadMUserLevel() { m_mUserLevel.load(); }
  void loadCheckMUserLevel() { m_mUserLevel.loadCheck(); }
  std::vector<MUserLevel*> getMUserLevelListAll() { return m_mUserLevel.listAll(); }
  void setMUserLevel(const MUserLevel& row) { m_mUserLevel.set(row); }
  void clearMUserLevel() { m_mUserLevel.clear(); }

  void loadMBadge() { m_mBadge.load(); }
  void loadCheckMBadge() { m_mBadge.loadCheck(); }
  std::vector<MBadge*> getMBadgeListAll() { return m_mBadge.listAll(); }
  void setMBadge(const MBadge& row) { m_mBadge.set(row); }
  void clearMBadge() { m_mBadge.clear(); }

  void loadMTargetAge() { m_mTargetAge.load(); }
  void loadCheckMTargetAge() { m_mTargetAge.loadCheck(); }
  std::vector<MTargetAge*> getMTargetAgeListAll() { return m_mTargetAge.listAll(); }
  void setMTargetAge(const MTargetAge& row) { m_mTargetAge.set(row); }
  void clearMTargetAge() { m_mTargetAge.clear(); }

  // The first level row (in stored order) of the given level, after the load check; null when
  // there is none. The row stays owned by the holder.
  MUserLevel* getMUserLevel(unsigned int level);

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the levels and badges; the age bands load on their first read.
  void loadMasterData();

 private:
  MasterTable<MUserLevel> m_mUserLevel;
  MasterTable<MBadge> m_mBadge;
  MasterTable<MTargetAge> m_mTargetAge;
};

}  // namespace Data
