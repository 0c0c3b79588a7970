// @file Holder of the guild roles.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/guild/MGuildRole.h"

namespace Data {

// The one table `MGuildRole`.
class MGuildData {
 public:
  MGuildData();
  virtual ~MGuildData();
  MGuildData(const MGuildData&) = delete;
  MGuildData& operator=(const MGuildData&) = delete;

  void loadMGuildRole();
  void loadCheckMGuildRole();
  std::vector<MGuildRole*> getMGuildRoleListAll();
  void setMGuildRole(const MGuildRole& row);
  void clearMGuild();

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MGuildRole> m_mGuildRole;
};

}  // namespace Data
