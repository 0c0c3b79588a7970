// @file Facade of the player's guild: the guild, its members, the player's join applications and the guild roles.
#include "data/work/GuildDataWork.h"

#include "data/master/MDataManager.h"
#include "data/master/guild/MGuildData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::sameText;

}  // namespace

// Serves guild roles from the master data manager, and the guild, its members and the join
// applications from the user data manager. Setters pass rows straight to the store that owns them,
// and queries return copies in list order. Neither store is checked for null, so both managers
// must be ready before use.
MGuildData* GuildDataWork::holder() { return MDataManager::sharedManager()->getMGuildData(); }

IUserGuildData* GuildDataWork::user() { return UserDataManager::sharedManager()->getUserGuildData(); }

void GuildDataWork::setIGuild(const IGuild& row) { user()->setIGuild(row); }
void GuildDataWork::setIGuildMember(const IGuildMember& row) { user()->setIGuildMember(row); }
void GuildDataWork::setIUserGuildJoinApplication(const IUserGuildJoinApplication& row) {
  user()->setIUserGuildJoinApplication(row);
}
void GuildDataWork::setMGuildRole(const MGuildRole& row) { holder()->setMGuildRole(row); }

bool GuildDataWork::getMGuildRole(int guildRoleId, MGuildRole* out) {
  return copyFirst(holder()->getMGuildRoleListAll(), out,
                   [=](const MGuildRole& row) { return row.guildRoleId == guildRoleId; });
}

bool GuildDataWork::getIGuildMember(int userId, IGuildMember* out) {
  // Matches on the user id alone, with no guild id, so the first row of that user is the answer.
  return copyFirst(user()->getIGuildMemberListAll(), out,
                   [=](const IGuildMember& row) { return row.userId == userId; });
}

bool GuildDataWork::getIUserGuildJoinApplication(int userId, const char* guildId, IUserGuildJoinApplication* out) {
  return copyFirst(user()->getIUserGuildJoinApplicationListAll(), out, [=](const IUserGuildJoinApplication& row) {
    // Both parts must match. A null guildId matches no row, so the lookup answers false and leaves
    // out untouched.
    return row.userId == userId && sameText(row.guildId, guildId);
  });
}

bool GuildDataWork::getIGuild(const char* guildId, IGuild* out) {
  return copyFirst(user()->getIGuildListAll(), out, [=](const IGuild& row) { return sameText(row.guildId, guildId); });
}

std::vector<MGuildRole> GuildDataWork::getMGuildRoleListAll() { return copies(holder()->getMGuildRoleListAll()); }
std::vector<IGuild> GuildDataWork::getIGuildListAll() { return copies(user()->getIGuildListAll()); }
std::vector<IGuildMember> GuildDataWork::getIGuildMemberListAll() { return copies(user()->getIGuildMemberListAll()); }
std::vector<IUserGuildJoinApplication> GuildDataWork::getIUserGuildJoinApplicationListAll() {
  return copies(user()->getIUserGuildJoinApplicationListAll());
}

void GuildDataWork::loadMasterData() {
  holder()->loadMasterData();
  // Despite the method's name, the user's guild store is loaded again too, not just the roles.
  user()->loadUserData();
}

// Takes no guild id, so the caller cannot choose a guild; the store's own answer is passed on.
bool GuildDataWork::deleteIGuild() { return user()->deleteIGuild(); }
}  // namespace Data
