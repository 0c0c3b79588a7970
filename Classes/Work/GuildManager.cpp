// @file The guild manager: the guild state between the guild screens and the jump to a guild's top page.
#include "Classes/Work/GuildManager.h"

#include <cstring>

#include "Classes/network/ClientPlatform.h"
#include "data/master/RowFiller.h"
#include "data/user/MyUserData.h"
#include "data/work/GuildDataWork.h"

namespace {

// Keeps the player's guild state and the search conditions between screens, and picks the guild
// scene to open. Questions about the guild id, the master and the free places use the answered
// guild in m_myGuild while isMyGuildParamEnable holds, and local data otherwise. A jump to the own
// guild first sends a request through m_work and changes the scene in the delegate callback.
GuildManager* s_manager = nullptr;

Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }

// The first local guild row not marked deleted.
bool firstLocalGuild(IGuild* out) {
  for (const IGuild& row : Data::GuildDataWork().getIGuildListAll()) {
    if (row.deleteFlg != 0) continue;
    *out = row;
    return true;
  }
  return false;
}

}  // namespace

GuildManager::GuildManager() { m_work.setDelegate(this); }

GuildManager* GuildManager::sharedManager() {
  if (!s_manager) s_manager = new GuildManager();
  return s_manager;
}

// Clearing the pointer lets the next sharedManager call build a fresh manager; pointers fetched
// earlier are dangling after this.
void GuildManager::releaseManager() {
  delete s_manager;
  s_manager = nullptr;
}

void GuildManager::setSearchParams(const std::string& name, int policyType, int autoApproveFlg, int offset,
                                   int avgStrength) {
  // The reset also clears value and requestType, so setSearchValue and setGuildRequestType have to
  // be called after this method.
  m_searchParam = TGuildSearchParam();
  m_searchParam.name = name;
  m_searchParam.policyType = policyType;
  m_searchParam.autoApproveFlg = autoApproveFlg;
  m_searchParam.offset = offset;
  m_searchParam.avgStrength = avgStrength;
}

void GuildManager::setMemberSearchParams(const std::string& name, int policyType, int experienceType, int offset) {
  m_memberSearchParam.name = name;
  m_memberSearchParam.policyType = policyType;
  m_memberSearchParam.experienceType = experienceType;
  m_memberSearchParam.offset = offset;
}

void GuildManager::setApiMyGuildParam(const Work::ApiGuildMemberApplicationRequest& application) {
  if (!application.isJoinApplication) return;
  m_myGuild.guildRoleId = application.guildRoleId;
  m_myGuild.guild = application.guild;
  m_myGuild.guildOwnerUserDetail = application.guildOwnerUserDetail;
  // The own id is set along with the guild because isMyGuildParamEnable needs the two ids to be
  // equal.
  Data::RowFiller::copyText(m_myGuild.ownGuildId, sizeof(m_myGuild.ownGuildId), application.guild.guildId);
}

// The last local row not marked deleted stands in for a guild the server has not answered.
Work::ApiGuildTopParam GuildManager::getApiMyGuildParam() {
  if (!m_myGuild.hasGuild && getMyGuildId() != m_myGuild.guild.guildId) {
    for (const IGuild& row : Data::GuildDataWork().getIGuildListAll()) {
      // Only the guild record is filled in; hasGuild stays false, so this local row does not count
      // as an answered guild.
      if (row.deleteFlg == 0) m_myGuild.guild = row;
    }
  }
  return m_myGuild;
}

bool GuildManager::isMyGuildParamEnable() const {
  // The ids differ once setApiMyGuildData stores another guild: own id "12" with guild "34" gives
  // false, and the callers fall back to local data.
  return m_myGuild.hasGuild && std::strcmp(m_myGuild.ownGuildId, m_myGuild.guild.guildId) == 0 &&
         m_myGuild.guildRoleId != 0;
}

std::string GuildManager::getMyGuildId() const {
  if (isMyGuildParamEnable()) return m_myGuild.ownGuildId;
  return Work::GuildWork::getMyGuildIdByDb();
}

bool GuildManager::setGuildMyRoleId(int guildRoleId) {
  if (!isMyGuildParamEnable()) return false;
  // Storing role 0 makes isMyGuildParamEnable false from then on, so a later call here is refused.
  m_myGuild.guildRoleId = guildRoleId;
  return true;
}

bool GuildManager::hasRoleType(int roleType) const {
  return isMyGuildParamEnable() && Work::GuildWork::getGuildRoleType(m_myGuild.guildRoleId) == roleType;
}

// Before any answer the local row's owner tells; without a row the owner reads -1.
bool GuildManager::isMaster() const {
  if (isMyGuildParamEnable()) return hasRoleType(Work::GuildWork::kRoleTypeMaster);
  const int owner = Work::GuildWork::getMyGuildOwnerIdByDb();
  return owner != -1 && owner == Data::MyUserData::getMyUserId();
}

// False until an answered guild is in place, as is isMember; only isMaster has a local fallback.
bool GuildManager::isSubMaster() const { return hasRoleType(Work::GuildWork::kRoleTypeSubMaster); }

bool GuildManager::isMember() const { return hasRoleType(Work::GuildWork::kRoleTypeMember); }

int GuildManager::getRemainingPersons() const {
  // A limit of 30 with 27 members leaves 3. Without an answered guild or a local row the result is
  // 0.
  if (isMyGuildParamEnable()) return m_myGuild.guild.maxMemberCount - m_myGuild.guild.memberCount;
  IGuild row {};
  return firstLocalGuild(&row) ? row.maxMemberCount - row.memberCount : 0;
}

void GuildManager::setAreaEntryInfo(int gradeId, int areaId) {
  m_areaGradeId = gradeId;
  m_areaId = areaId;
}

void GuildManager::changeSceneGuildTop(const std::string& guildId) {
  // The own guild is stored as an empty id: with own id "12", asking for "12" stores "" and sends
  // the request, while "34" is kept and opens at once.
  m_guildId = guildId == getMyGuildId() ? std::string() : guildId;
  if (m_guildId.empty()) {
    m_work.ApiRequestTopGet("");
    return;
  }
  platform().changeSceneDirect(kSceneIdGuildTop);
}

void GuildManager::getTopRequestSuccessCallback() {
  // Decided from m_myGuild as it stands now, so the answer must already be stored there when this
  // callback runs.
  const bool member = m_myGuild.hasGuild && m_myGuild.ownGuildId[0] != '\0';
  platform().changeSceneDirect(member ? kSceneIdGuildTop : kSceneIdGuildEntrance);
}

void GuildManager::guildWorkRequestErrorCallback() { platform().changeSceneDirect(kSceneIdHome); }
