// @file Holder of the guild roles.
#include "data/master/guild/MGuildData.h"

namespace Data {

// Forwards the guild role operations to one MasterTable, with a full reload that clears before it
// reads.
MGuildData::MGuildData() = default;
MGuildData::~MGuildData() = default;

void MGuildData::clearMasterData() {
  m_mGuildRole.clear();
}

void MGuildData::loadMasterData() {
  clearMasterData();
  m_mGuildRole.load();
}

void MGuildData::loadMGuildRole() { m_mGuildRole.load(); }
void MGuildData::loadCheckMGuildRole() { m_mGuildRole.loadCheck(); }
std::vector<MGuildRole*> MGuildData::getMGuildRoleListAll() { return m_mGuildRole.listAll(); }
// Roles are told apart by guildRoleId, the key column named in the row's layout.
void MGuildData::setMGuildRole(const MGuildRole& row) { m_mGuildRole.set(row); }
void MGuildData::clearMGuild() { m_mGuildRole.clear(); }

}  // namespace Data
