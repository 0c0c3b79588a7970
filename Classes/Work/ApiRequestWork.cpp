// @file The request road shared by the delegate-answering work objects: send, count failures, check the answer.
#include "Classes/Work/ApiRequestWork.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ErrorDictionaryLog.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"

namespace Work {

namespace {

// The transport's code for an answer that came but could not be read.
constexpr int kUnreadableAnswer = 200;

Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }

}  // namespace

ApiRequestWork::ApiRequestWork() = default;

// The options are copied, but giveUpText and errorLogName are plain pointers: their texts must
// outlive this object, as string literals do.
ApiRequestWork::ApiRequestWork(const RoadOptions& options) : m_options(options) {}

// Defined here because the header only forward-declares ApiConnect, and the unique_ptr needs the
// complete type to delete it.
ApiRequestWork::~ApiRequestWork() = default;

// Only the presence of a key counts, not its value; a null answer gives false.
bool ApiRequestWork::isHandledElsewhere(CCDictionary* answer) {
  return answer && (answer->objectForKey("maintenance") || answer->objectForKey("update"));
}

bool ApiRequestWork::send(int apiType, const char* body, bool touchableIndicator) {
  return sendRequest(apiType, body, touchableIndicator ? Indicator::kTouchable : Indicator::kBlocking);
}

bool ApiRequestWork::sendWithoutIndicator(int apiType, const char* body) {
  return sendRequest(apiType, body, Indicator::kNone);
}

bool ApiRequestWork::sendForTextAnswer(int apiType, const char* body) {
  const bool sent = sendRequest(apiType, body, Indicator::kBlocking);
  // Set after sendRequest, which clears the flag for each new request. A refused request leaves it
  // false.
  m_textAnswer = sent;
  return sent;
}

bool ApiRequestWork::sendRequest(int apiType, const char* body, Indicator indicator) {
  // Recorded before the limit check, so that giveUp names the request being refused and not the
  // one before it.
  m_lastApiType = apiType;
  m_textAnswer = false;
  // With kMaxRetries at 5, a count of 5 still sends and a count of 6 is refused.
  if (m_retryCount > kMaxRetries) {
    giveUp();
    return false;
  }
  // One connection is created on first use and reused; body and callbacks are set anew for each
  // request, before RequestNetwork starts it.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(body);
  m_connect->SetCallbackData(this, Network::apiconnectdata_selector(&ApiRequestWork::answerReceived),
                             Network::apiconnecterror_selector(&ApiRequestWork::connectionError));
  m_indicatorShown = indicator != Indicator::kNone;
  if (m_indicatorShown) platform().showLoadingIndicator(true, indicator == Indicator::kTouchable);
  m_connect->RequestNetwork(apiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
  return true;
}

// Only the indicator this work showed is hidden: a quiet request leaves another's in place.
void ApiRequestWork::hideIndicator() {
  if (!m_indicatorShown) return;
  m_indicatorShown = false;
  platform().hideLoadingIndicator();
}

// The count is reset before onRetryError, so with resetCountOnGiveUp the hook already reads 0.
// Without that option the count stays above the limit, and a later send gives up again until
// something resets it.
void ApiRequestWork::giveUp() {
  platform().changeSceneForApiRetryError(m_options.giveUpText, SceneConst::kSceneIdTitle, m_lastApiType);
  if (m_options.resetCountOnGiveUp) m_retryCount = 0;
  onRetryError();
}

void ApiRequestWork::failed(int code) {
  // Failures 1 to 5 reach onConnectionFailed, where the work may resend; the sixth makes 6 > 5 and
  // gives up instead.
  ++m_retryCount;
  CCLog("ApiRequestWork: request %d failed (%d); failure %d", m_lastApiType, code, m_retryCount);
  if (m_retryCount > kMaxRetries) {
    giveUp();
    return;
  }
  onConnectionFailed(code);
}

// The server's result code travels as the failure code, so an onConnectionFailed override can
// receive either kind of number.
void ApiRequestWork::countFailedAnswer(int status) { failed(status); }

void ApiRequestWork::connectionError(int code, CCDictionary* message) {
  if (m_options.errorLogName) logErrorDictionary(m_options.errorLogName, code, message);
  // A missing dictionary, a missing entry or an entry that is not a string all end as an empty
  // failure message.
  const CCString* text = message ? dynamic_cast<const CCString*>(message->objectForKey("message")) : nullptr;
  m_lastFailureMessage = text ? text->getCString() : "";
  // Must come before failed(): onConnectionFailed may resend at once and show a new indicator,
  // which a later hide would take away.
  hideIndicator();
  failed(code);
}

void ApiRequestWork::onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& /*common*/) {
  if (m_responseDelegate) m_responseDelegate->ApiConnectResponseWithError(answer);
}

void ApiRequestWork::onConnectionFailed(int /*code*/) {
  if (m_responseDelegate) m_responseDelegate->ApiConnectFailed();
}

void ApiRequestWork::onRetryError() {
  if (m_responseDelegate) m_responseDelegate->ApiConnectRetryError();
}

// A null text leaves answer null and is counted as an unreadable answer, even for a text request.
// The indicator goes first because the hooks below may send the next request.
void ApiRequestWork::answerReceived(std::string* text) {
  hideIndicator();
  CCDictionary* answer = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (m_textAnswer && text) {
    textAnswerReceived(*text, answer);
    return;
  }
  if (!answer) {
    CCLog("ApiRequestWork: answer of request %d is not a JSON object", m_lastApiType);
    failed(kUnreadableAnswer);
    return;
  }
  // By default any JSON object clears the count: after 3 failures an error answer brings it to 0.
  // With resetCountOnlyOnAcceptedAnswer it stays 3, and a countFailedAnswer from the work makes it
  // 4.
  if (!m_options.resetCountOnlyOnAcceptedAnswer) m_retryCount = 0;
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  // Runs for successful and failed results alike, before any hook, so that lastAnswerTakenOver()
  // is up to date when a hook asks.
  const bool takenOver = Network::ApiUtil::apiCommonErrorHandling(&common, true, false);
  m_lastAnswerTakenOver = takenOver;
  if (common.status == Network::ApiUtil::kResultSuccess) {
    // A successful answer that was taken over reaches no hook, and under
    // resetCountOnlyOnAcceptedAnswer the count stays as it was.
    if (takenOver) return;
    m_retryCount = 0;
    onAnswer(answer);
    return;
  }
  if (isHandledElsewhere(answer)) {
    onHandledElsewhere(answer);
    return;
  }
  // Called even when the common handling took the answer over; an override that must tell the
  // cases apart asks lastAnswerTakenOver().
  onErrorAnswer(answer, common);
}

void ApiRequestWork::textAnswerReceived(const std::string& text, CCDictionary* answer) {
  m_textAnswer = false;
  if (!answer) {
    onTextAnswer(text);
    return;
  }
  platform().setTouchEnable(true);
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  m_lastAnswerTakenOver = Network::ApiUtil::apiCommonErrorHandling(&common, true, false);
  // On this road a successful JSON reply, or one naming a maintenance or update, ends here without
  // a hook; onHandledElsewhere is called from answerReceived only.
  if (common.status == Network::ApiUtil::kResultSuccess || isHandledElsewhere(answer)) return;
  onErrorAnswer(answer, common);
}

}  // namespace Work
