// @file Table set of the player's guild, its members and the player's join applications.
#pragma once

#include <vector>

#include "data/user/IGuild.h"
#include "data/user/IGuildMember.h"
#include "data/user/IUserGuildJoinApplication.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use and again while it is empty. The guild table holds the
// player's one guild: setting a guild replaces the whole cached table, and deleting it also
// empties the database table, so a reload of the cache does not bring a dissolved or left guild
// back before the next game start rewrites it. Everything else is memory only.
class IUserGuildData {
 public:
  IUserGuildData() = default;
  virtual ~IUserGuildData() = default;
  IUserGuildData(const IUserGuildData&) = delete;
  IUserGuildData& operator=(const IUserGuildData&) = delete;

  // Clears, then reads the applications, the members and the guild, in that order.
  void loadUserData();
  // Clears the applications, the members and the guild, in that order.
  void clearUserData();

  void loadIGuild() { m_iGuild.load(); }
  void loadCheckIGuild() { m_iGuild.loadCheck(); }
  std::vector<IGuild*> getIGuildListAll() { return m_iGuild.listAll(); }
  // Frees every cached guild, then keeps the given one; no load first.
  void setIGuild(const IGuild& row);
  // Frees every cached guild and runs "DELETE FROM IGuild" on the database; false when the
  // statement failed (logged by the database).
  bool deleteIGuild();
  void clearIGuild() { m_iGuild.clear(); }

  void loadIGuildMember() { m_iGuildMember.load(); }
  void loadCheckIGuildMember() { m_iGuildMember.loadCheck(); }
  std::vector<IGuildMember*> getIGuildMemberListAll() { return m_iGuildMember.listAll(); }
  void setIGuildMember(const IGuildMember& row) { m_iGuildMember.set(row); }
  void clearIGuildMember() { m_iGuildMember.clear(); }

  void loadIUserGuildJoinApplication() { m_iUserGuildJoinApplication.load(); }
  void loadCheckIUserGuildJoinApplication() { m_iUserGuildJoinApplication.loadCheck(); }
  std::vector<IUserGuildJoinApplication*> getIUserGuildJoinApplicationListAll() {
    return m_iUserGuildJoinApplication.listAll();
  }
  void setIUserGuildJoinApplication(const IUserGuildJoinApplication& row) { m_iUserGuildJoinApplication.set(row); }
  void clearIUserGuildJoinApplication() { m_iUserGuildJoinApplication.clear(); }

 private:
  UserTable<IGuild> m_iGuild;
  UserTable<IGuildMember> m_iGuildMember;
  UserTable<IUserGuildJoinApplication> m_iUserGuildJoinApplication;
};

}  // namespace Data
