// @file The guild server client: the guild requests, their retries and result codes, and the player's local guild row.
#pragma once

#include <string>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/EGuildRequestType.h"
#include "Classes/Work/GuildRecords.h"

namespace Work {

class GuildWorkDelegate;

// One request at a time through its own connection with the loading indicator. Each request
// keeps its arguments until its answer so that a failure sends it again; more than five failures
// in a row lead to the title. Guild result codes go to the delegate with the server's message;
// other codes are sent again. Answers are decoded, applied to the local guild row and the
// guild manager, and handed to the delegate (null: nobody is told). GL thread only.
class GuildWork : public ApiRequestWork {
 public:
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";
  // Role types of the guild role master rows.
  static constexpr int kRoleTypeMember = 1;
  static constexpr int kRoleTypeMaster = 1001;
  static constexpr int kRoleTypeSubMaster = 1002;

  // The request kinds of the guild paths, in the order of their API kinds.
  enum ApiKind : int {
    kTopGet = 197, kCreate, kDelete, kUpdate, kSearch, kRecommend, kMemberLeave, kMemberDelete, kMember,
    kMembersHistory, kApplicationsGet, kApplicationRequest, kApplicationDelete, kApplicationApprove,
    kApplicationReject, kInvite, kInviteRequest, kInviteCancel, kInviteRefuse, kOwnApplicationsGet, kBbsCreate,
    kBbsDelete, kBbsGet, kMasterDelegate, kInvest, kAppointment, kAwaitGet, kAwaitPut, kInviteSearch,
    kInviteRequestGet, kSearchRanking,
  };

  GuildWork();
  ~GuildWork() override;

  void setDelegate(GuildWorkDelegate* delegate) { m_delegate = delegate; }
  GuildWorkDelegate* getDelegate() const { return m_delegate; }
  eGuildRequestType getRequestType() const { return m_requestType; }

  // Each stores its arguments and sends; false when nothing was sent (the title is on its way).
  bool ApiRequestTopGet(const std::string& guildId);
  bool ApiRequestGuildCreate(const std::string& name, int policyType, const std::string& comment, bool autoApproveFlg);
  bool ApiRequestGuildDelete(const std::string& guildId);
  bool ApiRequestGuildUpdate(const std::string& guildId, const std::string& name, int policyType,
                             const std::string& comment, bool autoApproveFlg);
  bool ApiRequestGuildSearch(const std::string& name, int policyType, int autoApproveFlg, int offset, int avgStrength);
  bool ApiRequestGuildRecommend();
  bool ApiRequestMemberLeave(const std::string& guildId);
  bool ApiRequestMemberDelete(const std::string& guildId, int targetUserId);
  bool ApiRequestMember(const std::string& guildId, int offset);
  bool ApiRequestMembersHistory(const std::string& guildId);
  bool ApiRequestMemberAppicationGet(const std::string& guildId, int offset);
  bool ApiRequestMemberAppicationRequest(const std::string& guildId);
  bool ApiRequestMemberAppicationDelete(const std::string& guildId);
  bool ApiRequestMemberAppicationApprove(const std::string& guildId, int targetUserId);
  bool ApiRequestMemberAppicationReject(const std::string& guildId, int targetUserId);
  bool ApiRequestGuildInvite(int offset);
  bool ApiRequestGuildInviteRequest(int targetUserId);
  bool ApiRequestGuildInviteCancelRequest(int targetUserId);
  bool ApiRequestGuildInviteRefuseRequest(const std::string& guildId);
  bool ApiRequestGuildAppicationGet(int offset);
  bool ApiRequestGuildBbsCreate(const std::string& guildId, int commentType, const std::string& comment,
                                int commentDataId);
  bool ApiRequestGuildBbsDelete(const std::string& guildId, const std::string& bbsResponseId);
  bool ApiRequestGuildBbsGet(const std::string& guildId, int offset);
  bool ApiRequestGuildDelegate(const std::string& guildId, int targetUserId);
  bool ApiRequestGuildInvest(const std::string& guildId, int fund);
  bool ApiRequestGuildAppointment(const std::string& guildId, int targetUserId, int targetGuildRoleId);
  bool ApiRequestGuildInviteAwaitGet();
  bool ApiRequestGuildInviteAwaitPut(int policyType, int experienceType, const std::string& comment);
  bool ApiRequestGuildInviteSearch(const std::string& name, int policyType, int experienceType, int offset);
  bool ApiRequestGuildInviteRequestGet(int offset);
  bool ApiRequestGuildSearchRankingGet(int offset, int gradeId);

  // The player's local guild row: the last row not marked deleted ("" and -1 without one).
  static std::string getMyGuildIdByDb();
  static std::string getMyGuildNameByDb();
  static int getMyGuildOwnerIdByDb();
  static void updateMyGuildDataDb(const IGuild& guild);
  static void deleteMyGuildDataDb();
  // Takes the amount off the cached coins, in memory only.
  static void updateUserMoney(int amount);
  // The role type of a role id; a member's (1) when the master has no such row.
  static int getGuildRoleType(int guildRoleId);
  static bool getMGuildRoleByType(int roleType, MGuildRole* out);
  // Master, sub-masters, aces, then the others; equal keys by role id, then user id. The details
  // stay paired with their members; a detail list of another length pairs the shorter length.
  static void sortApiGuildMemberGet(ApiGuildMemberGet* members);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;

 private:
  bool begin(eGuildRequestType type, int apiType);
  bool sendStored();
  void retryApi();
  bool readsOnly() const;
  void resetArguments();
  void answerTop(CCDictionary* answer);
  void answerMembers(CCDictionary* answer);
  void answerGuild(CCDictionary* answer);
  void answerApplications(CCDictionary* answer);
  void answerInvitations(CCDictionary* answer);
  void answerBoard(CCDictionary* answer);
  void answerOthers(CCDictionary* answer);

  GuildWorkDelegate* m_delegate { nullptr };
  eGuildRequestType m_requestType { kGuildRequestNone };
  int m_apiType { 0 };
  bool m_countingErrorAnswer { false };
  std::string m_guildId;
  std::string m_bbsResponseId;
  std::string m_name;
  int m_policyType { -1 };
  std::string m_comment;
  bool m_autoApproveFlg { false };
  int m_searchAutoApproveFlg { -1 };
  int m_targetUserId { 0 };
  int m_offset { 0 };
  int m_gradeId { 0 };
  int m_commentType { 1 };
  int m_commentDataId { 0 };
  int m_fund { 0 };
  int m_targetGuildRoleId { 0 };
  int m_experienceType { 0 };
  int m_avgStrength { 0 };
};

}  // namespace Work
