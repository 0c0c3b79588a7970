// @file The player's role in the guild tests.
#include "tests/guild/GuildFixtures.h"

#include <cstdio>

#include "Classes/Work/GuildManager.h"
#include "data/master/guild/MGuildRole.h"
#include "tests/support/MasterRows.h"

namespace guildtest {

// Sets up the role side of the guild tests, with a master role row in the database and a player
// who belongs to a guild with a chosen role.
void addMasterRole() {
  testsupport::createMasterTable<MGuildRole>();
  MGuildRole master;
  master.guildRoleId = kMasterRoleId;
  master.guildRoleType = 1001;
  testsupport::insertRow(master);
}

void setPlayerRole(int roleId) {
  Work::ApiGuildTopParam mine;
  mine.hasGuild = true;
  mine.guildRoleId = roleId;
  // Both ids are "mine", so the guild described is the player's own.
  std::snprintf(mine.ownGuildId, sizeof mine.ownGuildId, "%s", "mine");
  std::snprintf(mine.guild.guildId, sizeof mine.guild.guildId, "%s", "mine");
  GuildManager::sharedManager()->setApiMyGuildParam(mine);
}

}  // namespace guildtest
