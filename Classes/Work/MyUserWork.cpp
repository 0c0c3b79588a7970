// @file The account calls of the player's work object: requests, replies, retries and the stored credentials.
#include "Classes/Work/MyUserWork.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/network/ClientPlatform.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"

namespace Work {

namespace {

using Network::ApiInformation;

// Sends the player's account requests and acts on their answers. The repeatable requests record
// their kind in m_lastApiType, test the retry count and hand a body to request(); the answer then
// arrives at the matching ApiCallback member. A transport error goes to ApiCallbackError instead,
// and both it and an unreadable reply lead through retryAfterFailure() to resend(), which runs the
// request method again. The profile comment stands apart: it is not repeated and reports to a
// delegate. The kind and the connection are shared by all the calls, so one request has to be
// finished before the next begins.
constexpr int kMaxRetries = 5;
// A second accepted result code for acceptCommonResponse(). The reply to the profile comment does
// not test for it and treats it as an error unless the common handling takes it.
constexpr int kResultAccepted = 23902;
constexpr int kSessionRenewSeconds = 300;
constexpr int kVersionStatusDefault = 1;
constexpr int kRegistrationReportPoint = 3419;
// Key of the flag that outlasts the process. Under another key, installations that have already
// reported would report once more.
constexpr const char* kRegistrationReportedKey = "3419";

const char* const kRetryMessage = "通信エラーが発生しました。タイトル画面へ戻ります";
const char* const kAuthRetryMessage = "認証に失敗しました。タイトル画面へ戻ります";

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

using Credential = Network::ClientPlatform::Credential;

Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }
// Nothing is cached in this object: each check asks the platform again. The one copy held here is
// m_saved, for a device transfer.
std::string stored(Credential which) { return platform().credential(which); }
bool isEmpty(const std::string& text) { return text.empty(); }

// Once per installation, the first registration is reported to the advertising measurement.
void reportRegistrationOnce(int userId) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  if (defaults->getBoolForKey(kRegistrationReportedKey, false)) return;
  platform().sendLtv(kRegistrationReportPoint, std::to_string(userId));
  defaults->setBoolForKey(kRegistrationReportedKey, true);
  // Written out at once, because the once-only rule holds only if the next start of the app finds
  // the flag.
  defaults->flush();
}

}  // namespace

// Constructor and destructor are defined here because m_connect is a unique_ptr to ApiConnect,
// which the header only declares; deleting it needs the full type.
MyUserWork::MyUserWork() = default;

// Gives up the reference that ApiRequestUserBehave took; the macro does nothing while no list was
// ever sent.
MyUserWork::~MyUserWork() { CC_SAFE_RELEASE(m_behaveList); }

// ---- credentials ----

int MyUserWork::getUserId() {
  const std::string text = stored(Credential::UserId);
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The whole text has to be a number from 0 to INT_MAX: "42" gives 42, while "42a", "-5" and an
  // empty text give 0. A caller cannot tell a stored "0" from unusable text.
  if (text.empty() || !end || *end != '\0' || value < 0 || value > INT_MAX) return 0;
  return static_cast<int>(value);
}

bool MyUserWork::needRegistUser() {
  // User id and session are left out on purpose of the rule: UUID and signature are all that
  // ApiRequestAuth needs to obtain a new session, so only their absence calls for a registration.
  return isEmpty(stored(Credential::Uuid)) || isEmpty(stored(Credential::Signature));
}

bool MyUserWork::needAuthorize() {
  // Tested before the date is parsed, so that getTimeFromAPIFormatJST does not receive an empty
  // text.
  if (isEmpty(stored(Credential::Uuid)) || isEmpty(stored(Credential::Signature)) ||
      isEmpty(stored(Credential::UserId)) || isEmpty(stored(Credential::SessionId)) ||
      isEmpty(stored(Credential::ExpireDate))) {
    return true;
  }
  const long expiry = ZelvothTime::getTimeFromAPIFormatJST(stored(Credential::ExpireDate).c_str());
  // With an expiry of 10000 the answer is true from 9700 on and still false at 9699. Both sides
  // are JST, so the comparison needs no zone correction.
  return ZelvothTime::sharedTime()->getNowTimeJST() >= expiry - kSessionRenewSeconds;
}

// ---- callbacks ----

void MyUserWork::SetCallback(MyUserWorkCallBack* target, SEL_MyUserWork member) { m_success = { target, member }; }
void MyUserWork::SetRegistCallback(MyUserWorkCallBack* target, SEL_MyUserWork member) { m_regist = { target, member }; }
void MyUserWork::SetVersionCallback(MyUserWorkCallBack* target, SEL_MyUserWork member) {
  m_version = { target, member };
}
void MyUserWork::SetUserCheckCallback(MyUserWorkCallBack* target, SEL_MyUserWorkEntry member) {
  m_userCheck = { target, member };
}
void MyUserWork::setUserBehaveCallback(MyUserWorkCallBack* target, SEL_MyUserWork member) {
  m_userBehave = { target, member };
}

// ---- requests ----

void MyUserWork::ApiRequestAuth() {
  // Recorded before the limit test, because the title change passes it on and resend() later picks
  // the request by it.
  m_lastApiType = ApiInformation::API_AUTH_USER;
  // The count rises with each failure, so the first send and five repeats go out; the sixth
  // failure makes it 6 and the next pass ends here.
  if (m_retryCount > kMaxRetries) {
    platform().changeSceneForApiRetryError(kAuthRetryMessage, SceneConst::kSceneIdTitle,
                                                             m_lastApiType);
    return;
  }
  request(m_lastApiType,
          generator()->createRequestDictionaryForAuth(stored(Credential::Uuid).c_str(), stored(Credential::Signature).c_str()),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackAuth));
}

void MyUserWork::ApiRequestRegistUser() {
  m_lastApiType = ApiInformation::API_REGIST_USER;
  if (m_retryCount > kMaxRetries) {
    platform().changeSceneForApiRetryError(kRetryMessage, SceneConst::kSceneIdTitle, m_lastApiType);
    return;
  }
  request(m_lastApiType, generator()->createRequestDictionaryForRegist(),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackRegistUser));
}

void MyUserWork::ApiRequestVersion() {
  m_lastApiType = ApiInformation::API_VERSION_STATUS;
  if (m_retryCount > kMaxRetries) {
    platform().changeSceneForApiRetryError(kRetryMessage, SceneConst::kSceneIdTitle, m_lastApiType);
    return;
  }
  request(m_lastApiType, generator()->createRequestDictionaryForVersion(),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackVersion));
}

void MyUserWork::ApiRequestUserCheck() {
  m_lastApiType = ApiInformation::API_ENTRY_GET;
  if (m_retryCount > kMaxRetries) {
    platform().changeSceneForApiRetryError(kRetryMessage, SceneConst::kSceneIdTitle, m_lastApiType);
    return;
  }
  request(m_lastApiType, generator()->createRequestDictionaryForDefault(),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackUserCheck));
}

void MyUserWork::ApiRequestUserBehave(CCArray* dataList) {
  // Kept so that a retry sends the same records.
  CC_SAFE_RETAIN(dataList);
  // Released only after the retain above: resend() passes m_behaveList itself, and releasing first
  // could destroy the very list about to be sent.
  CC_SAFE_RELEASE(m_behaveList);
  m_behaveList = dataList;
  m_lastApiType = ApiInformation::API_ACTION_BEHAVE;
  if (m_retryCount > kMaxRetries) {
    platform().changeSceneForApiRetryError(kRetryMessage, SceneConst::kSceneIdTitle, m_lastApiType);
    return;
  }
  request(m_lastApiType, generator()->createRequestDictionaryForUserBehave(m_behaveList),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackUserBehave));
}

void MyUserWork::ApiRequestAccountShift(int type) {
  // Kept because resend() has no other source for the argument.
  m_accountShiftType = type;
  m_lastApiType = ApiInformation::API_ACCOUNTSHIFT_RESULT_PUT;
  // Without credentials the report cannot be made: the device goes back to its own account.
  if (m_retryCount > kMaxRetries || needRegistUser()) {
    // A missing UUID or signature leads here on the first call already, without any send. When
    // nothing was saved before, the stored credentials stay as they are.
    restoreSavedCredentials();
    // No accepted reply will reset the count on this path, so it is done here; a later report then
    // has its five repeats again.
    m_retryCount = 0;
    platform().changeSceneForApiRetryError(kRetryMessage, SceneConst::kSceneIdTitle, m_lastApiType);
    return;
  }
  request(m_lastApiType, generator()->createRequestDictionaryForAccountShift(type),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackAccountShift));
}

void MyUserWork::saveCredentials() {
  // Marks the copy as taken even if all five texts are empty; restoreSavedCredentials() tests this
  // flag, not the texts.
  m_saved.saved = true;
  m_saved.uuid = stored(Credential::Uuid);
  m_saved.signature = stored(Credential::Signature);
  m_saved.userId = stored(Credential::UserId);
  m_saved.sessionId = stored(Credential::SessionId);
  m_saved.expireDate = stored(Credential::ExpireDate);
}

void MyUserWork::restoreSavedCredentials() {
  // Without this test, a report made with no earlier saveCredentials() would overwrite the stored
  // credentials with empty texts.
  if (!m_saved.saved) return;
  platform().setCredential(Credential::Uuid, m_saved.uuid);
  platform().setCredential(Credential::Signature, m_saved.signature);
  platform().setCredential(Credential::UserId, m_saved.userId);
  platform().setCredential(Credential::SessionId, m_saved.sessionId);
  platform().setCredential(Credential::ExpireDate, m_saved.expireDate);
}

void MyUserWork::ApiRequestUserStatusMessage(const char* message, WorkResponseDelegate* delegate) {
  // One delegate slot serves this call and ApiRequestUserData, so starting either replaces the
  // receiver of the other.
  m_responseDelegate = delegate;
  m_lastApiType = ApiInformation::API_PROFILE_MESSAGE_PUT;
  // A null message is sent as an empty comment. The retry limit is not tested, as this request is
  // not repeated.
  request(m_lastApiType, generator()->createRequestDictionaryForUserMessageUpdate(message ? message : ""),
          Network::apiconnectdata_selector(&MyUserWork::ApiCallbackUserStatusMessage));
}

void MyUserWork::request(int apiType, const char* body, Network::SEL_ApiConnectData member) {
  // Created on the first send and used again for the later ones.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(body);
  // The success member differs per request, but the error member is the same for all, so
  // ApiCallbackError can tell the requests apart only by m_lastApiType.
  m_connect->SetCallbackData(this, member, Network::apiconnecterror_selector(&MyUserWork::ApiCallbackError));
  platform().showLoadingIndicator(true, false);
  m_connect->RequestNetwork(apiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
}

bool MyUserWork::giveUpAfterRetries() {
  // The badge requests use this test and must return when it is true; otherwise they would still
  // send after the title change was asked for.
  if (m_retryCount <= kMaxRetries) return false;
  platform().changeSceneForApiRetryError(kRetryMessage, SceneConst::kSceneIdTitle, m_lastApiType);
  return true;
}

void MyUserWork::resend() {
  // Goes through the request methods themselves, so the limit is tested again on each repeat, with
  // the arguments kept in members. A new repeatable request needs a case here, or its failures end
  // silently in the default branch.
  switch (m_lastApiType) {
    case ApiInformation::API_AUTH_USER:
      ApiRequestAuth();
      return;
    case ApiInformation::API_REGIST_USER:
      ApiRequestRegistUser();
      return;
    case ApiInformation::API_VERSION_STATUS:
      ApiRequestVersion();
      return;
    case ApiInformation::API_ENTRY_GET:
      ApiRequestUserCheck();
      return;
    case ApiInformation::API_ACTION_BEHAVE:
      ApiRequestUserBehave(m_behaveList);
      return;
    case ApiInformation::API_ACCOUNTSHIFT_RESULT_PUT:
      ApiRequestAccountShift(m_accountShiftType);
      return;
    case kApiBadgeGet:
      ApiRequestBadgeGet();
      return;
    case kApiBadgePut:
      ApiRequestBadgePut(m_badgePutId);
      return;
    default:
      return;
  }
}

// ---- replies ----

void MyUserWork::ApiCallbackError(int code, CCDictionary* /*message*/) {
  // The indicator shown for the failed send goes, so that each send shows it once.
  platform().hideLoadingIndicator();
  // These two calls report to the delegate and leave m_retryCount alone, so their failures do not
  // use up the tries of the other requests.
  if (m_lastApiType == ApiInformation::API_PROFILE_MESSAGE_PUT || m_lastApiType == kApiUserData) {
    CCLog("MyUserWork: request %d failed (status %d)", m_lastApiType, code);
    if (m_responseDelegate) m_responseDelegate->ApiConnectFailed();
    return;
  }
  retryAfterFailure(code);
}

void MyUserWork::retryAfterFailure(int code) {
  // Has to rise before resend(), whose request method tests it; otherwise a server that keeps
  // failing would be asked without end.
  ++m_retryCount;
  CCLog("MyUserWork: request %d failed (status %d); retry %d", m_lastApiType, code, m_retryCount);
  resend();
}

CCDictionary* MyUserWork::parseReply(const std::string* text) {
  platform().hideLoadingIndicator();
  CCDictionary* reply = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (reply) return reply;
  // A 2xx reply that is not a JSON object (or an empty body) counts as a failed request, so
  // the screen does not wait for ever: it is retried, and the title follows after the sixth try.
  CCLog("MyUserWork: reply of request %d is not a JSON object", m_lastApiType);
  // The 200 only fills the log line. When null is returned, the repeat or the title change is
  // already under way, so callers must simply return.
  retryAfterFailure(200);
  return nullptr;
}

bool MyUserWork::acceptCommonResponse(CCDictionary* reply) {
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(reply, &common);
  // A refusal is not a failed send: nothing is repeated and m_retryCount keeps its value.
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, false)) return false;
  if (common.status == Network::ApiUtil::kResultSuccess || common.status == kResultAccepted) return true;
  CCLog("MyUserWork: request %d answered result code %d", m_lastApiType, common.status);
  return false;
}

void MyUserWork::ApiCallbackAuth(std::string* text) {
  CCDictionary* reply = parseReply(text);
  if (!reply || !acceptCommonResponse(reply)) return;
  // Reset only once the reply is accepted, so that the next request starts with all its tries.
  m_retryCount = 0;
  const ReplyReader in(reply);
  std::string sessionId;
  std::string expireDate;
  in.read("sessionId", sessionId);
  in.read("expireDate", expireDate);
  platform().setCredential(Credential::SessionId, sessionId);
  platform().setCredential(Credential::ExpireDate, expireDate);
  // Called last, so that the receiver finds the new session already stored and can send its own
  // request at once.
  m_success.call();
}

void MyUserWork::ApiCallbackRegistUser(std::string* text) {
  CCDictionary* reply = parseReply(text);
  if (!reply || !acceptCommonResponse(reply)) return;
  m_retryCount = 0;
  APIRegistUser account;
  WorkParameter::getAPIRegistUserFromCCDictionary(reply, &account);
  // Stored as text, which getUserId() parses back. All five credentials are in place before the
  // registration callback runs.
  platform().setCredential(Credential::UserId, std::to_string(account.userId));
  platform().setCredential(Credential::Signature, account.signature);
  platform().setCredential(Credential::Uuid, account.userUuid);
  platform().setCredential(Credential::SessionId, account.sessionId);
  platform().setCredential(Credential::ExpireDate, account.expireDate);
  reportRegistrationOnce(account.userId);
  m_regist.call();
}

void MyUserWork::ApiCallbackVersion(std::string* text) {
  CCDictionary* reply = parseReply(text);
  // The result code is not looked at here; what happens next depends on versionStatus alone.
  if (!reply) return;
  const ReplyReader in(reply);
  int versionStatus = kVersionStatusDefault;
  // A reply without the key leaves the default of 1 for checkAppVersion.
  if (in.has("versionStatus")) in.read("versionStatus", versionStatus);
  std::string updateTitle;
  std::string updateMessage;
  in.read("updateTitle", updateTitle);
  in.read("updateMessage", updateMessage);
  m_retryCount = 0;
  // On true the version callback stays uncalled, so the caller does not move on.
  if (Network::ApiUtil::checkAppVersion(versionStatus, updateTitle.c_str(), updateMessage.c_str())) return;
  m_version.call();
}

void MyUserWork::ApiCallbackUserCheck(std::string* text) {
  CCDictionary* reply = parseReply(text);
  if (!reply || !acceptCommonResponse(reply)) return;
  m_retryCount = 0;
  APIEntryGet entry;
  WorkParameter::getAPIEntryGetParamFromCCDictionary(reply, &entry);
  // EntrySlot has no call() of its own, so target and member are both tested here. The record is
  // passed by value, so the receiver gets its own copy.
  if (m_userCheck.target && m_userCheck.member) (m_userCheck.target->*m_userCheck.member)(entry);
}

void MyUserWork::ApiCallbackUserBehave(std::string* text) {
  CCDictionary* reply = parseReply(text);
  if (!reply || !acceptCommonResponse(reply)) return;
  m_retryCount = 0;
  m_userBehave.call();
}

void MyUserWork::ApiCallbackAccountShift(std::string* text) {
  CCDictionary* reply = parseReply(text);
  if (!reply || !acceptCommonResponse(reply)) return;
  m_retryCount = 0;
  // The transfer report is settled, so the old credentials are dropped; a later failed report can
  // then no longer bring them back.
  m_saved = {};
  if (m_userCheck.target && m_userCheck.member) (m_userCheck.target->*m_userCheck.member)(APIEntryGet());
}

void MyUserWork::ApiCallbackUserStatusMessage(std::string* text) {
  // Parses the reply itself because parseReply() would count a broken one as a failed try and go
  // on to resend(), which has no case for this request.
  platform().hideLoadingIndicator();
  CCDictionary* reply = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!reply) {
    CCLog("MyUserWork: reply of request %d is not a JSON object", m_lastApiType);
    if (m_responseDelegate) m_responseDelegate->ApiConnectFailed();
    return;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(reply, &common);
  // Codes that take the player elsewhere are the common handling's; the rest of the failures
  // are the comment's own, which the screen shows.
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, false)) return;
  if (!m_responseDelegate) return;
  // Only kResultSuccess counts as success here. For other codes the delegate receives the whole
  // reply and can read the details from it.
  if (common.status == Network::ApiUtil::kResultSuccess) return m_responseDelegate->ApiConnectResponse();
  m_responseDelegate->ApiConnectResponseWithError(reply);
}

}  // namespace Work
