// @file Holder of the guild roles.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/guild/MGuildRole.h"

namespace Data {

// The one table `MGuildRole`.
class MGuildData {
 public:
  MGuildData() = default;
  virtual ~MGuildData() = default;
  MGuildData(const MGuildData&) = delete;
  MGuildData& operator=(const MGuildData&) = delete;

  void loadMGuildRole() { m_mGuildRole.load(); }
  void loadCheckMGuildRole() { m_mGuildRole.loadCheck(); }
  std::vector<MGuildRole*> getMGuildRoleListAll() { return m_mGuildRole.listAll(); }
  void setMGuildRole(const MGuildRole& row) { m_mGuildRole.set(row); }
  void clearMGuild() { m_mGuildRole.clear(); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the tables.
  void loadMasterData();

 private:
  MasterTable<MGuildRole> m_mGuildRole;
};

}  // namespace Data
