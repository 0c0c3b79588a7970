// @file The interface through which a guild work answers its owner.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/BbsRecords.h"
#include "Classes/Work/GuildRecords.h"

namespace Work {

// One operation per answer, in this order; every one does nothing unless the owner overrides
// it. The records are copies.
class GuildWorkDelegate {
 public:
  virtual ~GuildWorkDelegate() = default;

  // The player's own guild top page (asked with an empty guild id).
  virtual void getTopRequestSuccessCallback() {}
  // The top page of a given guild.
  virtual void getTopRequestSuccessCallback(ApiGuildTopParam /*param*/) {}
  virtual void getMembersHistoryCallback(std::vector<GuildMemberHistory> /*history*/) {}
  virtual void getMembersCallback(ApiGuildMemberGet /*members*/) {}
  virtual void getMemberDeleteCallback(ApiGuildMemberGet /*members*/) {}
  virtual void getMemberLeaveCallback(IGuildMember /*member*/) {}
  virtual void getMemberApplicationCallback(ApiGuildMemberApplicationGet /*applications*/) {}
  virtual void requestMemberAppllicationCallback(ApiGuildMemberApplicationRequest /*application*/) {}
  virtual void deleteMemberApplicationCallback(IUserGuildJoinApplication /*application*/) {}
  virtual void approveMemberApplicationCallback(ApiGuildMemberApplicationApprove /*approved*/) {}
  virtual void rejectMemberAppllicationCallback(ApiGuildMemberApplicationReject /*rejected*/) {}
  virtual void getGuildCreateResponseCallback(GuildInfo /*guild*/) {}
  virtual void getGuildDeleteResponseCallback(IGuild /*guild*/) {}
  virtual void getGuildUpdateResponseCallback(GuildInfo /*guild*/) {}
  virtual void getGuildSearchResponseCallback(ApiGuildSearch /*found*/) {}
  virtual void getGuildRecommendResponseCallback(std::vector<GuildInfo> /*guilds*/) {}
  virtual void getGuildInviteResponseCallback(ApiGuildSearch /*invitations*/) {}
  virtual void getGuildInviteRequestResponseCallback() {}
  virtual void getGuildInviteCancelRequestResponseCallback() {}
  virtual void getGuildInviteRefuseRequestResponseCallback() {}
  virtual void getGuildApplicationResponseCallback(ApiGuildSearch /*applications*/) {}
  virtual void getGuildBbsResponseCreate(ApiGuildBbs /*board*/) {}
  virtual void getGuildBbsResponseDelete(ApiGuildBbs /*board*/) {}
  virtual void getGuildBbsResponseGet(ApiGuildBbs /*board*/) {}
  virtual void getGuildDelegateResponseCallback(GuildInfo /*guild*/) {}
  virtual void getGuildInvestResponseCallback(ApiGuildInvestParam /*invest*/) {}
  virtual void getGuildAppointmentResponseCallback(ApiGuildAppointmentParam /*appointment*/) {}
  virtual void getGuildInviteAwaitGetResponseCallback(ApiGuildInviteAwaitGetParam /*await*/) {}
  virtual void getGuildInviteAwaitPutResponseCallback() {}
  virtual void getGuildInviteSearchResponseCallback(ApiGuildInviteSearchParam /*found*/) {}
  virtual void getGuildInviteRequestGetResponseCallback(ApiGuildInviteRequestGetParam /*invitations*/) {}
  virtual void getGuildSearchRankingGetResponseCallback(ApiGuildSearchRankingGetParam /*ranking*/) {}
  // A guild result code with the server's message; nothing more is sent for it.
  virtual void guildWorkRequestErrorCallback(int /*status*/, std::string /*message*/) {}
};

}  // namespace Work
