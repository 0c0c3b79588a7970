// @file Requests and answers of the account transfer: the code, the accepted account's credentials, the retries.
#include "Classes/Work/AccountShiftWork.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/AccountShiftWorkDelegate.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCUserDefault.h"

namespace Work {

namespace {

using Credential = Network::ClientPlatform::Credential;
using Network::ApiInformation;

// Compared with > in send(), so counts 0 to 5 still go out: one first try and five repeats. The
// sixth failure makes the count 6 and ends in the title exit.
constexpr int kMaxRetries = 5;
constexpr int kStatusAcceptedAgain = 23905;
// 23905 is left out of this run of numbers on purpose: it is handled as an accepted answer.
constexpr int kRefusals[] = { 23903, 23904, 23906, 23907, 23908 };
constexpr int kTransferReportPoint = 3419;
constexpr const char* kTransferReportedKey = "3419";
constexpr const char* kTalkRoomVersionKey = "TalkRoomVersion";
const char* const kRetryMessage = "通信エラーが発生しました。タイトル画面へ戻ります";

Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }

// Anything but kRequestGetCode maps to the PUT call, so a new request kind needs its own branch
// here.
int apiTypeOf(int requestKind) {
  return requestKind == AccountShiftWork::kRequestGetCode ? ApiInformation::API_ACCOUNTSHIFT_CODE_GET
                                                          : ApiInformation::API_ACCOUNTSHIFT_CODE_PUT;
}

// Overwrites the device's credentials one by one with no way back, so the caller checks
// isComplete() first.
void storeCredentials(const UserAccountShiftDto& account) {
  platform().setCredential(Credential::UserId, std::to_string(account.userId));
  platform().setCredential(Credential::Signature, account.signature);
  platform().setCredential(Credential::Uuid, account.userUuid);
  platform().setCredential(Credential::SessionId, account.sessionId);
  platform().setCredential(Credential::ExpireDate, account.expireDatetime);
}

}  // namespace

AccountShiftWork::AccountShiftWork() = default;
AccountShiftWork::~AccountShiftWork() = default;

bool AccountShiftWork::isRefusal(int status) {
  for (int refusal : kRefusals) {
    if (status == refusal) return true;
  }
  return false;
}

// expireDatetime is a character array, hence the test of its first character; the other texts are
// strings. User ids start at 1, so a record left at id 0 counts as incomplete.
bool AccountShiftWork::isComplete(const UserAccountShiftDto& account) {
  return !account.userUuid.empty() && !account.signature.empty() && !account.sessionId.empty() &&
         account.expireDatetime[0] != '\0' && account.userId >= 1;
}

void AccountShiftWork::ApiRequestGetCode() {
  // The kind is remembered because send(), each retry and the answer's handling all choose their
  // branch by it.
  m_requestKind = kRequestGetCode;
  send();
}

void AccountShiftWork::ApiRequestSendCode(const std::string& code) {
  m_requestKind = kRequestSendCode;
  // Kept so that a retry can build the same body again without asking the caller for the code.
  m_code = code;
  send();
}

void AccountShiftWork::send() {
  const int apiType = apiTypeOf(m_requestKind);
  // Checked before the indicator is shown, so giving up leaves no show without its hide. The count
  // goes back to 0 first, which gives a later request its full number of tries.
  if (m_retryCount > kMaxRetries) {
    m_retryCount = 0;
    platform().changeSceneForApiRetryError(kRetryMessage, SceneConst::kSceneIdTitle, apiType);
    return;
  }
  Network::ApiRequestGenerator* generator = Network::ApiRequestGenerator::sharedApiGenerator();
  const char* body = m_requestKind == kRequestGetCode ? generator->createRequestDictionaryForDefault()
                                                      : generator->createRequestDictionaryForCodeSend(m_code.c_str());
  // Made with the first request and used again for later ones; body and callbacks are set anew
  // each time.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(body);
  m_connect->SetCallbackData(this, Network::apiconnectdata_selector(&AccountShiftWork::ApiCallbackResponse),
                             Network::apiconnecterror_selector(&AccountShiftWork::ApiCallbackError));
  // Paired with the hide at the top of both callbacks. The indicator is counted, so any new way
  // out of a request must hide it exactly once.
  platform().showLoadingIndicator(true, false);
  m_connect->RequestNetwork(apiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
}

void AccountShiftWork::retryApi() {
  ++m_retryCount;
  CCLog("AccountShiftWork: request %d failed; retry %d", apiTypeOf(m_requestKind), m_retryCount);
  send();
}

void AccountShiftWork::ApiCallbackError(int /*code*/, CCDictionary* /*message*/) {
  // Hidden before the retry, since send() either shows it again or leaves for the title without
  // showing it.
  platform().hideLoadingIndicator();
  retryApi();
}

void AccountShiftWork::ApiResponseError(ApiCommonResponse& response) {
  if (delegate) delegate->callbackAccontShiftError(response.status, response.errorMessage);
}

// The checks run from general to special: readable reply, errors common to all calls, refusals of
// the transfer, then the answer itself. The order matters because the answer functions take for
// granted that the status was not a refusal.
void AccountShiftWork::ApiCallbackResponse(std::string* text) {
  platform().hideLoadingIndicator();
  CCDictionary* reply = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!reply) {
    CCLog("AccountShiftWork: reply of request %d is not a JSON object", apiTypeOf(m_requestKind));
    return;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(reply, &common);
  // True means the common handling has dealt with the reply, so the delegate hears nothing from
  // here.
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, false)) return;
  if (isRefusal(common.status)) {
    ApiResponseError(common);
    return;
  }
  // 0 and 23905 (and any status the common handling leaves) count as accepted.
  if (common.status != Network::ApiUtil::kResultSuccess && common.status != kStatusAcceptedAgain) {
    CCLog("AccountShiftWork: request %d answered result code %d", apiTypeOf(m_requestKind), common.status);
  }
  // An accepted answer ends the row of failures, so the next request starts counting from 0.
  m_retryCount = 0;
  if (m_requestKind == kRequestGetCode) {
    answerGetCode(reply);
  } else {
    answerSendCode(reply, common);
  }
}

void AccountShiftWork::answerGetCode(CCDictionary* reply) {
  ApiGetCode code;
  WorkParameter::getApiGetCodeFromCCDictionary(reply, &code);
  if (delegate) delegate->callbackGetCode(code);
}

// Works in a fixed order: check the record, store the credentials, save the flags, and tell the
// delegate last, so that the listener finds everything already in place.
void AccountShiftWork::answerSendCode(CCDictionary* reply, const ApiCommonResponse& common) {
  ApiSendCode account;
  WorkParameter::getApiSendCodeFromCCDictionary(reply, &account);
  // An answer without the whole account must not replace this device's credentials.
  if (!isComplete(account.userAccountShift)) {
    engine::assertFailed("端末移行情報にNULLの要素があります");
    // The status passed on is one that counted as accepted, 0 for instance, so the listener must
    // take the call itself as the failure and not the number.
    if (delegate) delegate->callbackAccontShiftError(common.status, common.errorMessage);
    return;
  }
  storeCredentials(account.userAccountShift);
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setIntegerForKey(kTalkRoomVersionKey, 0);
  platform().sendLtv(kTransferReportPoint, std::to_string(account.userAccountShift.userId));
  defaults->setBoolForKey(kTransferReportedKey, true);
  // Writes the room version and the reported flag out now, before the listener acts on the new
  // account.
  defaults->flush();
  if (delegate) delegate->callbackSendCode(account);
}

}  // namespace Work
