// @file The request road shared by the work objects that answer through delegates: send, retry count and the answer's first checks.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/network/ApiConnectCallback.h"

class CCDictionary;

namespace Network {
class ApiConnect;
}

namespace Work {

struct ApiCommonResponse;

// Sends one request at a time through its own connection, with the loading indicator shown
// until the answer or the failure arrives. Every failure (transport error, or an answer that is
// not a JSON object) counts; once more than five lie behind, the player goes to the title with
// a fixed message and no further request is sent. Any answer resets the count unless the work's
// road counts failures in a row (see RoadOptions). GL thread only.
class ApiRequestWork : public Network::ApiConnectCallback {
 public:
  static constexpr int kMaxRetries = 5;
  static constexpr const char* kRetryErrorMessage = "通信エラーが発生しました。";

  ~ApiRequestWork() override;
  ApiRequestWork(const ApiRequestWork&) = delete;
  ApiRequestWork& operator=(const ApiRequestWork&) = delete;

  int getRetryCount() const { return m_retryCount; }
  int getLastApiType() const { return m_lastApiType; }

  // Whether an error answer is left to the common handling alone: it names a maintenance or a
  // forced update, which take the player elsewhere.
  static bool isHandledElsewhere(CCDictionary* answer);

  // How a work object's road differs from the first works': its own text on the way to the
  // title, and the failure count back at 0 once that change is handed over (so a later
  // request of the same object goes out again).
  struct RoadOptions {
    const char* giveUpText { kRetryErrorMessage };
    bool resetCountOnGiveUp { false };
    // Failures in a row: only an answer of result 0 that the common handling accepted sets the
    // count back to 0; error answers leave it, so that those the work retries (countFailedAnswer)
    // add up with the transport failures.
    bool resetCountOnlyOnAcceptedAnswer { false };
    // When set, a transport failure first writes the connection's error dictionary to the log
    // under this name (credential members left out).
    const char* errorLogName { nullptr };
  };

 protected:
  ApiRequestWork();
  explicit ApiRequestWork(const RoadOptions& options);

  // Sends `body` as request kind `apiType`; false when too many failures lie behind (the title
  // is on its way and `onRetryError` was called).
  // A touchable indicator lets touches through to the screen while the request runs.
  bool send(int apiType, const char* body, bool touchableIndicator = false);
  // The same without the loading indicator: the screen stays as it is while the request runs.
  bool sendWithoutIndicator(int apiType, const char* body);
  // A request whose answer is a text (a page), handed to `onTextAnswer` as it came. A reply that
  // reads as a JSON object is its error answer instead: touches come back on (the page that
  // would have taken them over does not come) and the common handling runs; a result other
  // than 0 then reaches `onErrorAnswer`. Neither kind of reply resets the failure count.
  bool sendForTextAnswer(int apiType, const char* body);

  // An error answer that the work sends again counts as a failure: at the limit the title,
  // otherwise `onConnectionFailed(status)`, where the work resends.
  void countFailedAnswer(int status);
  // Leaves for the title at once (an answer that cannot be sent again), naming the last request.
  void giveUpNow() { giveUp(); }

  // Whether the common handling took the last answer over (a title return, a feature stop, ...).
  bool lastAnswerTakenOver() const { return m_lastAnswerTakenOver; }
  // The "message" of the last transport failure's error dictionary ("" when it had none).
  const std::string& lastFailureMessage() const { return m_lastFailureMessage; }

  // Who hears the outcomes below unless a work object answers them otherwise (may be null).
  void setResponseDelegate(WorkResponseDelegate* delegate) { m_responseDelegate = delegate; }
  WorkResponseDelegate* responseDelegate() const { return m_responseDelegate; }

  // An answer of result code 0 that the common handling accepted.
  virtual void onAnswer(CCDictionary* answer) = 0;
  // The text answer of a `sendForTextAnswer` request.
  virtual void onTextAnswer(const std::string& /*text*/) {}
  // An answer of another result code that is not left to the common handling alone
  // (`ApiConnectResponseWithError`).
  virtual void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common);
  // A failed request that may be sent again; `code` is the transport's (200 for a bad body)
  // (`ApiConnectFailed`).
  virtual void onConnectionFailed(int code);
  // The failure that used up the retries (`ApiConnectRetryError`).
  virtual void onRetryError();
  // An error answer that names a maintenance or a forced update, after the common handling.
  virtual void onHandledElsewhere(CCDictionary* /*answer*/) {}

 private:
  enum class Indicator { kBlocking, kTouchable, kNone };
  bool sendRequest(int apiType, const char* body, Indicator indicator);
  void hideIndicator();
  void answerReceived(std::string* text);
  void textAnswerReceived(const std::string& text, CCDictionary* answer);
  void connectionError(int code, CCDictionary* message);
  void failed(int code);
  void giveUp();

  RoadOptions m_options;
  int m_retryCount { 0 };
  int m_lastApiType { 0 };
  bool m_lastAnswerTakenOver { false };
  bool m_indicatorShown { false };
  bool m_textAnswer { false };
  std::string m_lastFailureMessage;
  WorkResponseDelegate* m_responseDelegate { nullptr };
  std::unique_ptr<Network::ApiConnect> m_connect;
};

}  // namespace Work
