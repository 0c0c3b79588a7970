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
  MUserData();
  virtual ~MUserData();
  MUserData(const MUserData&) = delete;
  MUserData& operator=(const MUserData&) = delete;

  void loadMUserLevel();
  void loadCheckMUserLevel();
  std::vector<MUserLevel*> getMUserLevelListAll();
  void setMUserLevel(const MUserLevel& row);
  void clearMUserLevel();

  void loadMBadge();
  void loadCheckMBadge();
  std::vector<MBadge*> getMBadgeListAll();
  void setMBadge(const MBadge& row);
  void clearMBadge();

  void loadMTargetAge();
  void loadCheckMTargetAge();
  std::vector<MTargetAge*> getMTargetAgeListAll();
  void setMTargetAge(const MTargetAge& row);
  void clearMTargetAge();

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
