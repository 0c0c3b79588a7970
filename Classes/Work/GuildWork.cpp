// @file The guild work's requests, retries and result codes.
#include "Classes/Work/GuildWork.h"

#include <algorithm>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;
// The guild result code that means the player no longer belongs to the guild.
constexpr int kErrorGuildGone = 23703;

// A free function because its result goes to the base constructor, before the members of GuildWork
// exist. With these options an answer that was not accepted leaves the failure count standing, so
// repeated error answers add up until the work gives up; giving up starts the count afresh.
ApiRequestWork::RoadOptions guildRoad() {
  ApiRequestWork::RoadOptions options;
  options.giveUpText = GuildWork::kGiveUpText;
  options.resetCountOnGiveUp = true;
  options.resetCountOnlyOnAcceptedAnswer = true;
  return options;
}

// The result codes whose message the screens show.
bool isGuildCode(int status) {
  // Both ends of each range count. A status outside the ranges and single codes goes to the
  // failure count: 23723 is reported to the delegate, 23724 is not.
  if (status >= 23770 && status <= 23799) return true;
  if (status == 10002 || status == 22715 || status == 22802 || status == 22803) return true;
  if (status >= 22806 && status <= 22808) return true;
  if (status >= 23274 && status <= 23280) return true;
  // This range has to keep kErrorGuildGone (23703): onErrorAnswer compares with that code only
  // after this function has returned true, so without it the local guild row would stay.
  return status >= 23701 && status <= 23723;
}

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

}  // namespace

// Hands the retry rules to the base; the members start from the initializers in the class, which
// resetArguments() repeats.
GuildWork::GuildWork() : ApiRequestWork(guildRoad()) {}

// The delegate is not owned: the pointer is dropped and the object behind it is not deleted.
GuildWork::~GuildWork() { m_delegate = nullptr; }

// ---- requests ----

bool GuildWork::begin(eGuildRequestType type, int apiType) {
  // Both kinds are stored before sending because sendStored() chooses the body by m_apiType, and
  // so do the retry and the answer later on. m_requestType plays no part in that choice; it is
  // what getRequestType() tells the owner.
  m_requestType = type;
  m_apiType = apiType;
  return sendStored();
}

// The arguments go into members before begin(), since sendStored() builds the body from the
// members and a retry builds it again from the same ones. The other requests follow this order.
bool GuildWork::ApiRequestTopGet(const std::string& guildId) {
  m_guildId = guildId;
  return begin(kGuildRequestTopGet, kTopGet);
}

bool GuildWork::ApiRequestGuildCreate(const std::string& name, int policyType, const std::string& comment,
                                      bool autoApproveFlg) {
  m_name = name;
  m_policyType = policyType;
  m_comment = comment;
  m_autoApproveFlg = autoApproveFlg;
  return begin(kGuildRequestCreate, kCreate);
}

bool GuildWork::ApiRequestGuildDelete(const std::string& guildId) {
  m_guildId = guildId;
  return begin(kGuildRequestDelete, kDelete);
}

// The body carries the name, policy, comment and approval flag on each update; there is no form
// for changing just one, so the caller passes the current values of the rest.
bool GuildWork::ApiRequestGuildUpdate(const std::string& guildId, const std::string& name, int policyType,
                                      const std::string& comment, bool autoApproveFlg) {
  m_guildId = guildId;
  m_name = name;
  m_policyType = policyType;
  m_comment = comment;
  m_autoApproveFlg = autoApproveFlg;
  return begin(kGuildRequestUpdate, kUpdate);
}

bool GuildWork::ApiRequestGuildSearch(const std::string& name, int policyType, int autoApproveFlg, int offset,
                                      int avgStrength) {
  m_name = name;
  m_policyType = policyType;
  // Kept in an int apart from the bool m_autoApproveFlg of creation and update, because the search
  // value has a third state: it is -1 after construction and after each reset.
  m_searchAutoApproveFlg = autoApproveFlg;
  m_offset = offset;
  m_avgStrength = avgStrength;
  return begin(kGuildRequestSearch, kSearch);
}

// Needs no arguments. Values left in the members by an earlier request do no harm, as the default
// body does not read them.
bool GuildWork::ApiRequestGuildRecommend() { return begin(kGuildRequestRecommend, kRecommend); }

bool GuildWork::ApiRequestMemberLeave(const std::string& guildId) {
  m_guildId = guildId;
  return begin(kGuildRequestMemberLeave, kMemberLeave);
}

bool GuildWork::ApiRequestMemberDelete(const std::string& guildId, int targetUserId) {
  m_guildId = guildId;
  m_targetUserId = targetUserId;
  return begin(kGuildRequestMemberDelete, kMemberDelete);
}

bool GuildWork::ApiRequestMember(const std::string& guildId, int offset) {
  m_guildId = guildId;
  m_offset = offset;
  return begin(kGuildRequestMember, kMember);
}

bool GuildWork::ApiRequestMembersHistory(const std::string& guildId) {
  m_guildId = guildId;
  return begin(kGuildRequestMembersHistory, kMembersHistory);
}

// Unlike the member list, a retry of this page keeps its offset: a request from 20 is sent again
// from 20.
bool GuildWork::ApiRequestMemberAppicationGet(const std::string& guildId, int offset) {
  m_guildId = guildId;
  m_offset = offset;
  return begin(kGuildRequestMemberApplicationGet, kApplicationsGet);
}

bool GuildWork::ApiRequestMemberAppicationRequest(const std::string& guildId) {
  m_guildId = guildId;
  return begin(kGuildRequestMemberApplicationRequest, kApplicationRequest);
}

bool GuildWork::ApiRequestMemberAppicationDelete(const std::string& guildId) {
  m_guildId = guildId;
  return begin(kGuildRequestMemberApplicationDelete, kApplicationDelete);
}

bool GuildWork::ApiRequestMemberAppicationApprove(const std::string& guildId, int targetUserId) {
  m_guildId = guildId;
  m_targetUserId = targetUserId;
  return begin(kGuildRequestMemberApplicationApprove, kApplicationApprove);
}

bool GuildWork::ApiRequestMemberAppicationReject(const std::string& guildId, int targetUserId) {
  m_guildId = guildId;
  m_targetUserId = targetUserId;
  return begin(kGuildRequestMemberApplicationReject, kApplicationReject);
}

bool GuildWork::ApiRequestGuildInvite(int offset) {
  m_offset = offset;
  return begin(kGuildRequestInvite, kInvite);
}

bool GuildWork::ApiRequestGuildInviteRequest(int targetUserId) {
  m_targetUserId = targetUserId;
  return begin(kGuildRequestInviteRequest, kInviteRequest);
}

// The withdrawal and the refusal keep the kind of the request before them.
bool GuildWork::ApiRequestGuildInviteCancelRequest(int targetUserId) {
  // Passing m_requestType back to begin() changes the API kind alone. After ApiRequestGuildInvite
  // the owner still reads kGuildRequestInvite from getRequestType() while the withdrawal is
  // running, so that value cannot tell the two apart.
  m_targetUserId = targetUserId;
  return begin(m_requestType, kInviteCancel);
}

bool GuildWork::ApiRequestGuildInviteRefuseRequest(const std::string& guildId) {
  m_guildId = guildId;
  return begin(m_requestType, kInviteRefuse);
}

// Easily confused with ApiRequestMemberAppicationGet: that one lists the applications of a given
// guild, while this one sends no guild id and goes out as kOwnApplicationsGet.
bool GuildWork::ApiRequestGuildAppicationGet(int offset) {
  m_offset = offset;
  return begin(kGuildRequestApplicationGet, kOwnApplicationsGet);
}

bool GuildWork::ApiRequestGuildBbsCreate(const std::string& guildId, int commentType, const std::string& comment,
                                         int commentDataId) {
  m_guildId = guildId;
  m_commentType = commentType;
  // The same member also holds the guild's comment for creation and update and the waiting-list
  // comment. That works because one request runs at a time and each stores its own text before
  // sending.
  m_comment = comment;
  m_commentDataId = commentDataId;
  return begin(kGuildRequestBbsCreate, kBbsCreate);
}

bool GuildWork::ApiRequestGuildBbsDelete(const std::string& guildId, const std::string& bbsResponseId) {
  m_guildId = guildId;
  m_bbsResponseId = bbsResponseId;
  return begin(kGuildRequestBbsDelete, kBbsDelete);
}

bool GuildWork::ApiRequestGuildBbsGet(const std::string& guildId, int offset) {
  m_guildId = guildId;
  m_offset = offset;
  return begin(kGuildRequestBbsGet, kBbsGet);
}

// Sends kMasterDelegate with the guild and the target user. It has nothing to do with
// GuildWorkDelegate or setDelegate().
bool GuildWork::ApiRequestGuildDelegate(const std::string& guildId, int targetUserId) {
  m_guildId = guildId;
  m_targetUserId = targetUserId;
  return begin(kGuildRequestDelegate, kMasterDelegate);
}

// The amount is sent as given, with no range check here. Since kInvest is not among the kinds in
// readsOnly(), an answer that cannot be read does not send the investment a second time.
bool GuildWork::ApiRequestGuildInvest(const std::string& guildId, int fund) {
  m_guildId = guildId;
  m_fund = fund;
  return begin(kGuildRequestInvest, kInvest);
}

bool GuildWork::ApiRequestGuildAppointment(const std::string& guildId, int targetUserId, int targetGuildRoleId) {
  m_guildId = guildId;
  m_targetUserId = targetUserId;
  m_targetGuildRoleId = targetGuildRoleId;
  return begin(kGuildRequestAppointment, kAppointment);
}

bool GuildWork::ApiRequestGuildInviteAwaitGet() { return begin(kGuildRequestInviteAwaitGet, kAwaitGet); }

bool GuildWork::ApiRequestGuildInviteAwaitPut(int policyType, int experienceType, const std::string& comment) {
  m_policyType = policyType;
  m_experienceType = experienceType;
  m_comment = comment;
  return begin(kGuildRequestInviteAwaitPut, kAwaitPut);
}

bool GuildWork::ApiRequestGuildInviteSearch(const std::string& name, int policyType, int experienceType, int offset) {
  m_name = name;
  m_policyType = policyType;
  m_experienceType = experienceType;
  m_offset = offset;
  return begin(kGuildRequestInviteSearch, kInviteSearch);
}

bool GuildWork::ApiRequestGuildInviteRequestGet(int offset) {
  m_offset = offset;
  return begin(kGuildRequestInviteRequestGet, kInviteRequestGet);
}

bool GuildWork::ApiRequestGuildSearchRankingGet(int offset, int gradeId) {
  m_offset = offset;
  m_gradeId = gradeId;
  return begin(kGuildRequestSearchRankingGet, kSearchRanking);
}

// The body of the stored request from the stored arguments.
bool GuildWork::sendStored() {
  Network::ApiRequestGenerator* g = generator();
  // Points into m_guildId, so that string must not change until the body has been built.
  const char* id = m_guildId.c_str();
  switch (m_apiType) {
    case kTopGet:
    case kDelete:
    case kMemberLeave:
    case kMembersHistory:
    case kApplicationRequest:
    // These six kinds send the same body, the guild id alone; m_apiType is all that separates
    // reading the top page from deleting the guild.
    case kApplicationDelete: return send(m_apiType, g->createRequestDictionaryForGuildTopGet(id));
    case kCreate:
      return send(m_apiType, g->createRequestDictionaryForGuildCreate(m_name.c_str(), m_policyType, m_comment.c_str(),
                                                                      m_autoApproveFlg));
    case kUpdate:
      return send(m_apiType, g->createRequestDictionaryForGuildUpdate(id, m_name.c_str(), m_policyType,
                                                                      m_comment.c_str(), m_autoApproveFlg));
    case kSearch:
      // The generator takes the average strength before the offset, the reverse of
      // ApiRequestGuildSearch. Both are ints, so swapping them would compile without a warning.
      return send(m_apiType, g->createRequestDictionaryForGuildSearch(m_name.c_str(), m_policyType,
                                                                      m_searchAutoApproveFlg, m_avgStrength, m_offset));
    case kRecommend:
    case kAwaitGet: return send(m_apiType, g->createRequestDictionaryForDefault());
    case kMemberDelete:
    case kApplicationApprove:
    case kApplicationReject:
    case kMasterDelegate: return send(m_apiType, g->createRequestDictionaryForGuildIdUserId(id, m_targetUserId));
    case kMember:
    case kApplicationsGet:
    case kBbsGet: return send(m_apiType, g->createRequestDictionaryForGuildMemberGet(id, m_offset));
    case kInvite:
    case kOwnApplicationsGet:
    case kInviteRequestGet: return send(m_apiType, g->createRequestDictionaryForOffset(m_offset));
    // The invitations name the player by the decimal text of the id.
    case kInviteRequest:
    case kInviteCancel:
      // The cast is meant for ids of zero or more; a negative one would wrap, -1 becoming
      // 4294967295.
      return send(m_apiType, g->createRequestDictionaryForUserMyData(static_cast<unsigned int>(m_targetUserId)));
    case kInviteRefuse: return send(m_apiType, g->createRequestDictionaryForTargetGuildId(id));
    case kBbsCreate:
      return send(m_apiType, g->createRequestDictionaryForGuildBbsCreate(id, m_commentType, m_comment.c_str(),
                                                                         m_commentDataId));
    case kBbsDelete: return send(m_apiType, g->createRequestDictionaryForGuildBbsDelete(id, m_bbsResponseId.c_str()));
    case kInvest: return send(m_apiType, g->createRequestDictionaryForGuildInvest(id, m_fund));
    case kAppointment:
      return send(m_apiType, g->createRequestDictionaryForGuildAppointment(id, m_targetUserId, m_targetGuildRoleId));
    case kAwaitPut:
      return send(m_apiType, g->createRequestDictionaryForGuildInviteAwaitPut(m_policyType, m_experienceType,
                                                                              m_comment.c_str()));
    case kInviteSearch:
      return send(m_apiType, g->createRequestDictionaryForGuildInviteSearch(m_name.c_str(), m_policyType,
                                                                            m_experienceType, m_offset));
    case kSearchRanking: return send(m_apiType, g->createRequestDictionaryForGuildSearchRankingGet(m_offset, m_gradeId));
    // Reached when m_apiType holds no known kind, such as the initial 0. Nothing is sent, and a
    // new kind needs its case here before it can go out.
    default: return false;
  }
}

// ---- failures ----

// A retried member list starts from its first page.
void GuildWork::retryApi() {
  // Of the paged requests this is the one that loses its offset: a member page asked for from 20
  // is asked for again from 0. The stored offset itself is overwritten, so further retries start
  // from 0 too.
  if (m_apiType == kMember) m_offset = 0;
  sendStored();
}

// The requests that only read: sending them again changes nothing on the server.
bool GuildWork::readsOnly() const {
  switch (m_apiType) {
    case kTopGet:
    case kSearch:
    case kRecommend:
    case kMember:
    case kMembersHistory:
    case kApplicationsGet:
    case kInvite:
    case kOwnApplicationsGet:
    case kBbsGet:
    case kAwaitGet:
    case kInviteSearch:
    case kInviteRequestGet:
    case kSearchRanking: return true;
    // A kind that is not listed counts as acting on the server. A new kind left out by mistake is
    // thus not repeated after an unreadable answer, which is the milder error.
    default: return false;
  }
}

// An unreadable answer to a request that acts on the server is not sent again: the server may
// already have acted on it.
void GuildWork::onConnectionFailed(int code) {
  // Three conditions must meet to stop the retry. An unreadable answer to kInvest stops here; the
  // same code for kMember is sent again, and so is kInvest after another code. The flag covers
  // error answers being counted: those could be read, so a status that happens to be 200 must not
  // be taken for the transport's code.
  if (code == kUnreadableAnswer && !m_countingErrorAnswer && !readsOnly()) {
    CCLog("GuildWork: the answer of request %d cannot be read; it is not sent again", m_apiType);
    return;
  }
  retryApi();
}

void GuildWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  // Comes first so that an answer already taken over is neither reported to the delegate nor
  // counted as a failure.
  if (lastAnswerTakenOver()) return;
  if (isGuildCode(common.status)) {
    // The delegate is told before the local row is deleted, so its callback can still look up the
    // guild the player has lost. The deletion does not depend on a delegate being set.
    if (m_delegate) m_delegate->guildWorkRequestErrorCallback(common.status, common.errorMessage);
    if (common.status == kErrorGuildGone) deleteMyGuildDataDb();
    return;
  }
  // The flag is up just for the duration of the count, so that onConnectionFailed() can tell a
  // call made on behalf of an error answer from one made by the transport.
  m_countingErrorAnswer = true;
  countFailedAnswer(common.status);
  m_countingErrorAnswer = false;
}

// ---- answers ----

void GuildWork::onAnswer(CCDictionary* answer) {
  // Chosen by m_apiType and not by m_requestType, because the withdrawal and the refusal of an
  // invitation keep the earlier kind and would otherwise reach the wrong handler.
  switch (m_apiType) {
    case kTopGet: answerTop(answer); break;
    case kMember:
    case kMemberDelete:
    case kMembersHistory:
    case kMemberLeave: answerMembers(answer); break;
    case kCreate:
    case kDelete:
    case kUpdate:
    case kSearch:
    case kRecommend:
    case kMasterDelegate:
    case kInvest:
    case kAppointment:
    case kSearchRanking: answerGuild(answer); break;
    case kApplicationsGet:
    case kApplicationRequest:
    case kApplicationDelete:
    case kApplicationApprove:
    case kApplicationReject:
    case kOwnApplicationsGet: answerApplications(answer); break;
    case kInvite:
    case kInviteRequest:
    case kInviteCancel:
    case kInviteRefuse:
    case kAwaitGet:
    case kAwaitPut:
    case kInviteSearch:
    case kInviteRequestGet: answerInvitations(answer); break;
    case kBbsCreate:
    case kBbsDelete:
    case kBbsGet: answerBoard(answer); break;
    default: break;
  }
  // Runs after the handler, which can therefore still read the arguments of its request. Failures
  // do not come through here, so a retry finds the arguments intact.
  resetArguments();
}

// Every argument back to its value after construction; the kind stays for the owner to read.
void GuildWork::resetArguments() {
  m_guildId.clear();
  m_bbsResponseId.clear();
  m_name.clear();
  // Not 0: the values here must match the initializers in the class, where the policy and the
  // search flag are -1 and the comment type is 1. A new argument needs a line here as well, or its
  // value leaks into a later request.
  m_policyType = -1;
  m_comment.clear();
  m_autoApproveFlg = false;
  m_searchAutoApproveFlg = -1;
  m_targetUserId = 0;
  m_offset = 0;
  m_gradeId = 0;
  m_commentType = 1;
  m_commentDataId = 0;
  m_fund = 0;
  m_targetGuildRoleId = 0;
  m_experienceType = 0;
  m_avgStrength = 0;
}

}  // namespace Work
