// @file The guild state kept between the guild screens: the player's own guild, the search conditions, the next list's kind, and the jump to a guild's top page.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/EGuildRequestType.h"
#include "Classes/Work/GuildRecords.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/Work/ShopRecords.h"

// The guild search's conditions and the kind of list the next screen loads; -1 and 0 mean any.
struct TGuildSearchParam {
  std::string name;
  int policyType { -1 };
  int autoApproveFlg { -1 };
  int offset { 0 };
  int avgStrength { 0 };
  int value { 0 };
  Work::eGuildRequestType requestType { Work::kGuildRequestNone };
};

// The invitation search's conditions.
struct TGuildMemberSearchParam {
  std::string name;
  int policyType { 0 };
  int experienceType { 0 };
  int offset { 0 };
};

// One manager for the process, made on first use and never released in the game (tests call
// releaseManager). It listens to its own guild work for the jump to the player's guild top.
// GL thread only.
class GuildManager : public Work::GuildWorkDelegate {
 public:
  static constexpr int kSceneIdGuildTop = 12000;
  static constexpr int kSceneIdGuildEntrance = 12001;
  static constexpr int kSceneIdHome = 1000;

  // The guild top page's state for the player: -1 own guild; 0 a master who cannot apply;
  // 1 applied; 2/3 full (invited or not); 4/5 approval needed; 6/7 joining at once.
  enum eStateTop {
    kStateTopOwn = -1,
    kStateTopMaster = 0,
    kStateTopApplied = 1,
    kStateTopInvitedFull = 2,
    kStateTopFull = 3,
    kStateTopInvitedApproval = 4,
    kStateTopApproval = 5,
    kStateTopInvitedJoin = 6,
    kStateTopJoin = 7,
  };

  static GuildManager* sharedManager();
  static void releaseManager();

  void setGuildId(const std::string& guildId) { m_guildId = guildId; }
  const std::string& getGuildId() const { return m_guildId; }

  // Starts the conditions afresh (the next list's kind back to none), then stores them.
  void setSearchParams(const std::string& name, int policyType, int autoApproveFlg, int offset, int avgStrength);
  TGuildSearchParam getSearchParams() const { return m_searchParam; }
  void setSearchOffset(int offset) { m_searchParam.offset = offset; }
  // The grade id of the last-battle ranking search.
  void setSearchValue(int gradeId) { m_searchParam.value = gradeId; }
  void setGuildRequestType(Work::eGuildRequestType type) { m_searchParam.requestType = type; }
  // Which of the guild's invitation lists to show: true the applications, false the invitations.
  void setInvitationListFlag(bool applications) { m_invitationListFlag = applications; }
  bool getInvitationListFlag() const { return m_invitationListFlag; }

  void setMemberSearchParams(const std::string& name, int policyType, int experienceType, int offset);
  TGuildMemberSearchParam getMemberSearchParams() const { return m_memberSearchParam; }
  void setMemberSearchOffset(int offset) { m_memberSearchParam.offset = offset; }

  void setApiMyGuildParam(const Work::ApiGuildTopParam& top) { m_myGuild = top; }
  // Only an answer that holds the application takes the player into the answer's guild.
  void setApiMyGuildParam(const Work::ApiGuildMemberApplicationRequest& application);
  void setApiMyGuildData(const IGuild& guild) { m_myGuild.guild = guild; }
  // My guild; without an answered guild the local row's guild is filled in first.
  Work::ApiGuildTopParam getApiMyGuildParam();
  bool isMyGuildParamEnable() const;
  std::string getMyGuildId() const;
  bool setGuildMyRoleId(int guildRoleId);

  bool isMaster() const;
  bool isSubMaster() const;
  bool isMember() const;
  bool isMasterOrSubMaster() const { return isMaster() || isSubMaster(); }
  int getRemainingPersons() const;

  void setGuildInfo(const std::vector<Work::GuildInfo>& guilds) { m_guildInfo = guilds; }
  const std::vector<Work::GuildInfo>& getGuildInfo() const { return m_guildInfo; }
  void clearGuildInfo() { m_guildInfo.clear(); }
  void setApiShopProductListParam(const Work::ShopProductList& products) { m_shopProducts = products; }
  Work::ShopProductList getApiShopProductListParam() const { return m_shopProducts; }
  void setAreaEntryInfo(int gradeId, int areaId);
  int getAreaEntryGradeId() const { return m_areaGradeId; }
  int getAreaEntryAreaId() const { return m_areaId; }

  // The player's own guild (an empty id, or the own id) is asked of the server and opens the
  // guild top or, without a guild, the entrance; another guild's top opens at once.
  void changeSceneGuildTop(const std::string& guildId);
  void getTopRequestSuccessCallback() override;
  using Work::GuildWorkDelegate::getTopRequestSuccessCallback;
  using Work::GuildWorkDelegate::guildWorkRequestErrorCallback;
  // Opens the home page; the guild work never calls it.
  virtual void guildWorkRequestErrorCallback();

 private:
  GuildManager();
  bool hasRoleType(int roleType) const;

  std::string m_guildId;
  TGuildSearchParam m_searchParam;
  bool m_invitationListFlag { false };
  TGuildMemberSearchParam m_memberSearchParam;
  Work::GuildWork m_work;
  Work::ApiGuildTopParam m_myGuild;
  Work::ShopProductList m_shopProducts;
  std::vector<Work::GuildInfo> m_guildInfo;
  int m_areaGradeId { 0 };
  int m_areaId { 0 };
};
