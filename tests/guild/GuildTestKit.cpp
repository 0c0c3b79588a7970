// @file The guild tests' fixture.
#include "tests/guild/GuildTestKit.h"

#include "Classes/Work/GuildManager.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/guild/MGuildRole.h"
#include "data/user/IGuild.h"
#include "data/user/IUserMoney.h"
#include "data/work/GuildDataWork.h"
#include "engine/base/CCLog.h"
#include "tests/support/MasterRows.h"

namespace guildtest {

// The fixture gives each guild test empty guild, money and role tables and a new guild manager,
// and swaps two platform hooks for recorders. Title returns land in m_giveUps and direct scene
// changes in m_directScenes, where a test can inspect them. TearDown() undoes this in reverse,
// with the base fixture last, because the manager and the hooks belong to the whole process and
// outlive a single test.
void GuildTest::SetUp() {
  apitest::ApiTest::SetUp();
  testsupport::createMasterTable<IGuild>();
  testsupport::createMasterTable<IUserMoney>();
  testsupport::createMasterTable<MGuildRole>();
  GuildManager::releaseManager();
  Network::ClientPlatform& platform = Network::ClientPlatform::get();
  // The hooks are saved before they are replaced. The recorders capture this fixture, so they must
  // not stay installed after it is gone.
  m_savedRetry = platform.changeSceneForApiRetryError;
  m_savedDirect = platform.changeSceneDirect;
  platform.changeSceneForApiRetryError = [this](const std::string& message, int sceneId, int apiType) {
    m_giveUps.emplace_back(message, sceneId, apiType);
  };
  platform.changeSceneDirect = [this](int sceneId) { m_directScenes.push_back(sceneId); };
}

void GuildTest::TearDown() {
  GuildManager::releaseManager();
  Network::ClientPlatform& platform = Network::ClientPlatform::get();
  platform.changeSceneForApiRetryError = m_savedRetry;
  platform.changeSceneDirect = m_savedDirect;
  apitest::ApiTest::TearDown();
}

void GuildTest::storeLocalGuild(const char* guildId, int ownerUserId, int memberCount, int maxMemberCount) {
  // Fields not set below are zero, and snprintf cuts an id that is too long for its buffer.
  IGuild guild {};
  snprintf(guild.guildId, sizeof(guild.guildId), "%s", guildId);
  snprintf(guild.name, sizeof(guild.name), "%s", "local guild");
  guild.ownerUserId = ownerUserId;
  guild.memberCount = memberCount;
  guild.maxMemberCount = maxMemberCount;
  Data::GuildDataWork().setIGuild(guild);
}

size_t GuildTest::localGuildCount() { return Data::GuildDataWork().getIGuildListAll().size(); }

void GuildTest::addRole(int guildRoleId, int guildRoleType) {
  MGuildRole role {};
  role.guildRoleId = guildRoleId;
  role.guildRoleType = guildRoleType;
  Data::GuildDataWork().setMGuildRole(role);
}

void GuildTest::nextRequest() { Data::GameDataManager::sharedManager()->clearDownLoadGameData(); }

void GuildTest::pumpUntilGivenUp() {
  // The loop ends at the first recorded give-up or after 40 rounds, so the caller still has to
  // check m_giveUps.
  for (int round = 0; round < 40 && m_giveUps.empty(); ++round) pump();
}

size_t GuildTest::logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

}  // namespace guildtest
