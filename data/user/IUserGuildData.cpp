// @file Table set of the player's guild, its members and the player's join applications.
#include "data/user/IUserGuildData.h"

#include "data/db/MasterDB.h"

namespace Data {

void IUserGuildData::loadUserData() {
  clearUserData();
  loadIUserGuildJoinApplication();
  loadIGuildMember();
  loadIGuild();
}

void IUserGuildData::clearUserData() {
  clearIUserGuildJoinApplication();
  clearIGuildMember();
  clearIGuild();
}

void IUserGuildData::setIGuild(const IGuild& row) {
  clearIGuild();
  m_iGuild.put(row);
}

bool IUserGuildData::deleteIGuild() {
  clearIGuild();
  return MasterDB::sharedDB()->execQueryString("DELETE FROM IGuild") == 1;
}

}  // namespace Data
