// @file Facade of the player's guild: the guild, its members, the player's join applications and the guild roles.
#pragma once

#include <vector>

#include "data/master/guild/MGuildRole.h"
#include "data/user/IGuild.h"
#include "data/user/IGuildMember.h"
#include "data/user/IUserGuildJoinApplication.h"

namespace Data {

class IUserGuildData;
class MGuildData;

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// `out` and answer whether there was one (a null text finds nothing); list queries answer copies
// in table order. The player's own guild is the first row of `getIGuildListAll`.
class GuildDataWork {
 public:
  GuildDataWork() = default;
  virtual ~GuildDataWork() = default;

  // In-memory upserts, passed on to the holder or the table set.
  void setIGuild(const IGuild& row);
  void setIGuildMember(const IGuildMember& row);
  void setIUserGuildJoinApplication(const IUserGuildJoinApplication& row);
  void setMGuildRole(const MGuildRole& row);

  bool getMGuildRole(int guildRoleId, MGuildRole* out);
  bool getIGuildMember(int userId, IGuildMember* out);
  bool getIUserGuildJoinApplication(int userId, const char* guildId, IUserGuildJoinApplication* out);
  bool getIGuild(const char* guildId, IGuild* out);

  // The guild roles, then the guild tables read again.
  void loadMasterData();
  void clearMasterData() {}
  // Drops the cached guild and empties the guild table of the database.
  bool deleteIGuild();

  // Copies of every row of a table.
  std::vector<MGuildRole> getMGuildRoleListAll();
  std::vector<IGuild> getIGuildListAll();
  std::vector<IGuildMember> getIGuildMemberListAll();
  std::vector<IUserGuildJoinApplication> getIUserGuildJoinApplicationListAll();

 private:
  static MGuildData* holder();
  static IUserGuildData* user();
};

}  // namespace Data
