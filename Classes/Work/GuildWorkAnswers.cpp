// @file How the guild work decodes its answers, applies them to the local guild row and the guild manager, and tells its delegate.
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"

namespace Work {

namespace {

// Null comes back when nothing is stored under the key and also when the object there is not an
// array, as dynamic_cast yields null for both. That null goes on to the WorkParameter reader as it
// is. The answer itself must not be null.
CCArray* listOf(CCDictionary* answer, const char* key) { return dynamic_cast<CCArray*>(answer->objectForKey(key)); }

}  // namespace

// The own guild's page keeps the local row and the manager in step; another guild's page
// changes the row only when the player turns out to belong to it or no longer to the row's.
void GuildWork::answerTop(CCDictionary* answer) {
  ApiGuildTopParam top;
  WorkParameter::getAPIGuildTopGetParamFromCCDictionary(answer, &top);
  // Read before any write below, so the comparisons work on the guild the row named before this
  // answer.
  const std::string localId = getMyGuildIdByDb();
  const std::string ownGuildId = top.ownGuildId;
  if (m_guildId.empty()) {
    // Membership needs both the flag and a non-empty id. With the flag set but the id empty, the
    // row is neither deleted here nor updated further down.
    const bool member = top.hasGuild && !ownGuildId.empty();
    if (!member && !localId.empty() && !top.hasGuild) deleteMyGuildDataDb();
    // The manager has to be filled before the callback: that overload carries no data, so an owner
    // that wants the page finds it in the manager.
    GuildManager::sharedManager()->setApiMyGuildParam(top);
    if (m_delegate) m_delegate->getTopRequestSuccessCallback();
    // The row is written after the callback, so an owner that reads the local guild id inside the
    // callback still gets the earlier one. The deletion above, in contrast, is already done by
    // then.
    if (member) updateMyGuildDataDb(top.guild);
    return;
  }
  // With no local row, another guild's page changes nothing, so a first row is never made from
  // here.
  if (!localId.empty()) {
    if (localId == m_guildId) {
      // The page shown is the row's guild, but the player has none any more. If the answer names a
      // different own guild instead, the row stays as it is on this path.
      if (ownGuildId.empty()) deleteMyGuildDataDb();
    } else if (top.hasGuild && ownGuildId == top.guild.guildId) {
      // The player has moved to the guild being shown. With local id "7", a page asked for "9" and
      // an own guild id of "9", the row is rewritten from the page. Had the page been for "8", the
      // row would keep "7", because the page holds no data of guild "9".
      updateMyGuildDataDb(top.guild);
    }
  }
  // On this path the row is settled before the owner hears of it, the reverse of the own page's
  // update.
  if (m_delegate) m_delegate->getTopRequestSuccessCallback(top);
}

void GuildWork::answerMembers(CCDictionary* answer) {
  switch (m_apiType) {
    case kMember: {
      ApiGuildMemberGet members;
      WorkParameter::getAPIGuildMemberFromCCDictionary(answer, &members);
      // Sorted before the owner gets its copy; members and their details are moved together, so
      // equal indexes still belong together afterwards.
      sortApiGuildMemberGet(&members);
      if (m_delegate) m_delegate->getMembersCallback(members);
      return;
    }
    case kMemberDelete: {
      ApiGuildMemberGet members;
      WorkParameter::getAPIGuildMemberDeleteFromCCDictionary(answer, &members);
      sortApiGuildMemberGet(&members);
      if (m_delegate) m_delegate->getMemberDeleteCallback(members);
      return;
    }
    case kMembersHistory: {
      std::vector<GuildMemberHistory> history;
      // The history is passed on in the order the reader gives; no sort is applied to it.
      WorkParameter::getAPIGuildMembersHistoryFromCCDictionary(listOf(answer, "userHistoryList"), &history);
      if (m_delegate) m_delegate->getMembersHistoryCallback(history);
      return;
    }
    case kMemberLeave: {
      IGuildMember member {};
      WorkParameter::getIGuildMemberFromCCDictionary(answer, &member);
      if (m_delegate) m_delegate->getMemberLeaveCallback(member);
      // The row goes last, so the callback can still read the name and id of the guild being left.
      // It is deleted whatever member the answer describes.
      deleteMyGuildDataDb();
      return;
    }
    default: return;
  }
}

void GuildWork::answerGuild(CCDictionary* answer) {
  switch (m_apiType) {
    case kCreate:
    // Creating a guild and handing over its mastership are decoded by the same reader and write
    // the row alike; the request type decides which callback is told.
    case kMasterDelegate: {
      GuildInfo info;
      WorkParameter::getAPIGuildCreateParamFromCCDictionary(answer, &info);
      if (m_delegate) {
        if (m_apiType == kCreate) m_delegate->getGuildCreateResponseCallback(info);
        else m_delegate->getGuildDelegateResponseCallback(info);
      }
      updateMyGuildDataDb(info.guild);
      return;
    }
    case kDelete: {
      IGuild guild {};
      WorkParameter::getIGuildFromCCDictionary(answer, &guild);
      if (m_delegate) m_delegate->getGuildDeleteResponseCallback(guild);
      // As with leaving, the owner is told while the local row still exists.
      deleteMyGuildDataDb();
      return;
    }
    case kUpdate: {
      GuildInfo info;
      WorkParameter::getGuildInfoFromCCDictionary(answer, &info);
      // Manager first, then owner, then row: inside the callback the manager already holds the new
      // guild data while the row still holds the old.
      GuildManager::sharedManager()->setApiMyGuildData(info.guild);
      if (m_delegate) m_delegate->getGuildUpdateResponseCallback(info);
      updateMyGuildDataDb(info.guild);
      return;
    }
    case kSearch: {
      ApiGuildSearch found;
      WorkParameter::getAPIGuildSearchParamFromCCDictionary(answer, &found);
      if (m_delegate) m_delegate->getGuildSearchResponseCallback(found);
      return;
    }
    case kRecommend: {
      std::vector<GuildInfo> guilds;
      WorkParameter::getAPIGuildRecommendFromCCDictionary(listOf(answer, "recommendGuildList"), &guilds);
      // The manager gets its list before the callback, so both sources agree by the time the owner
      // reacts.
      GuildManager::sharedManager()->setGuildInfo(guilds);
      if (m_delegate) m_delegate->getGuildRecommendResponseCallback(guilds);
      return;
    }
    case kInvest: {
      ApiGuildInvestParam invest;
      WorkParameter::getAPIGuildInvestFromCCDictionary(answer, &invest);
      if (m_delegate) m_delegate->getGuildInvestResponseCallback(invest);
      // The coins fall by m_fund, not by a figure from the decoded answer, and only after the
      // callback. An owner that reads the cached coins inside the callback sees the amount from
      // before the investment.
      updateUserMoney(m_fund);
      return;
    }
    case kAppointment: {
      ApiGuildAppointmentParam appointment;
      WorkParameter::getAPIGuildAppointmentFromCCDictionary(answer, &appointment);
      if (m_delegate) m_delegate->getGuildAppointmentResponseCallback(appointment);
      return;
    }
    case kSearchRanking: {
      ApiGuildSearchRankingGetParam ranking;
      WorkParameter::getAPIGuildSearchRankingGetParamFromCCDictionary(answer, &ranking);
      if (m_delegate) m_delegate->getGuildSearchRankingGetResponseCallback(ranking);
      return;
    }
    default: return;
  }
}

// Application answers are decoded and handed over, nothing more: even an approval leaves the guild
// row and the manager untouched. A request type without a case here is dropped silently.
void GuildWork::answerApplications(CCDictionary* answer) {
  switch (m_apiType) {
    case kApplicationsGet: {
      ApiGuildMemberApplicationGet applications;
      WorkParameter::getAPIGuildMemberApplicationFromCCDictionary(answer, &applications);
      if (m_delegate) m_delegate->getMemberApplicationCallback(applications);
      return;
    }
    case kApplicationRequest: {
      ApiGuildMemberApplicationRequest application;
      WorkParameter::getAPIGuildMemberApplicationRequestFromCCDictionary(answer, &application);
      if (m_delegate) m_delegate->requestMemberAppllicationCallback(application);
      return;
    }
    case kApplicationDelete: {
      IUserGuildJoinApplication application {};
      WorkParameter::getIUserGuildJoinApplicationFromCCDictionary(answer, &application);
      if (m_delegate) m_delegate->deleteMemberApplicationCallback(application);
      return;
    }
    case kApplicationApprove: {
      ApiGuildMemberApplicationApprove approved;
      WorkParameter::getAPIGuildMemberApplicationApproveFromCCDictionary(answer, &approved);
      if (m_delegate) m_delegate->approveMemberApplicationCallback(approved);
      return;
    }
    case kApplicationReject: {
      ApiGuildMemberApplicationReject rejected;
      WorkParameter::getAPIGuildMemberApplicationRejectFromCCDictionary(answer, &rejected);
      if (m_delegate) m_delegate->rejectMemberAppllicationCallback(rejected);
      return;
    }
    case kOwnApplicationsGet: {
      ApiGuildSearch applications;
      WorkParameter::getAPIGuildApplicationFromCCDictionary(answer, &applications);
      if (m_delegate) m_delegate->getGuildApplicationResponseCallback(applications);
      return;
    }
    default: return;
  }
}

void GuildWork::answerInvitations(CCDictionary* answer) {
  // Returning before decoding loses nothing, because no invitation answer changes local data. The
  // guild answers can't do this, since some must write the row even without a delegate.
  if (!m_delegate) return;
  switch (m_apiType) {
    case kInvite: {
      ApiGuildSearch invitations;
      WorkParameter::getAPIGuildInviteFromCCDictionary(answer, &invitations);
      m_delegate->getGuildInviteResponseCallback(invitations);
      return;
    }
    // For this answer and the others without a record, its arrival is the whole message; the
    // dictionary is not read.
    case kInviteRequest: m_delegate->getGuildInviteRequestResponseCallback(); return;
    case kInviteCancel: m_delegate->getGuildInviteCancelRequestResponseCallback(); return;
    case kInviteRefuse: m_delegate->getGuildInviteRefuseRequestResponseCallback(); return;
    case kAwaitGet: {
      ApiGuildInviteAwaitGetParam await;
      WorkParameter::getAPIGuildInviteAwaitGetParamFromCCDictionary(answer, &await);
      m_delegate->getGuildInviteAwaitGetResponseCallback(await);
      return;
    }
    case kAwaitPut: m_delegate->getGuildInviteAwaitPutResponseCallback(); return;
    case kInviteSearch: {
      ApiGuildInviteSearchParam found;
      WorkParameter::getAPIGuildInviteSearchParamFromCCDictionary(answer, &found);
      m_delegate->getGuildInviteSearchResponseCallback(found);
      return;
    }
    case kInviteRequestGet: {
      ApiGuildInviteRequestGetParam invitations;
      WorkParameter::getAPIGuildInviteRequestGetParamFromCCDictionary(answer, &invitations);
      m_delegate->getGuildInviteRequestGetResponseCallback(invitations);
      return;
    }
    default: return;
  }
}

// The board's page and a new post read alike; a removal adds the removed post.
void GuildWork::answerBoard(CCDictionary* answer) {
  ApiGuildBbs board;
  if (m_apiType == kBbsDelete) WorkParameter::getAPIGuildBbsDelete(answer, &board);
  else WorkParameter::getAPIGuildBbsCreate(answer, &board);
  if (!m_delegate) return;
  // Any type other than a post or a removal is reported as a page, so there is no silent default
  // as in the switches above.
  if (m_apiType == kBbsCreate) m_delegate->getGuildBbsResponseCreate(board);
  else if (m_apiType == kBbsDelete) m_delegate->getGuildBbsResponseDelete(board);
  else m_delegate->getGuildBbsResponseGet(board);
}

}  // namespace Work
