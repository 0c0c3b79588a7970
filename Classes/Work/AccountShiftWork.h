// @file The account-transfer service: issues a transfer code, and redeems one by storing the account's credentials.
#pragma once

#include <memory>
#include <string>

#include "Classes/network/ApiConnectCallback.h"

class CCDictionary;

namespace Network {
class ApiConnect;
}

namespace Work {

class AccountShiftWorkDelegate;
struct ApiCommonResponse;
struct UserAccountShiftDto;

// One request at a time; each shows the loading indicator and its outcome hides it. A transport
// failure sends the same request again; when a seventh try would start the player goes back to
// the title instead. The code and the credentials are secrets: never logged. GL thread only.
class AccountShiftWork : public Network::ApiConnectCallback {
 public:
  enum RequestKind { kRequestNone = 0, kRequestGetCode = 1, kRequestSendCode = 2 };

  AccountShiftWork();
  ~AccountShiftWork() override;
  AccountShiftWork(const AccountShiftWork&) = delete;
  AccountShiftWork& operator=(const AccountShiftWork&) = delete;

  // Not owned; the owner writes it.
  AccountShiftWorkDelegate* delegate { nullptr };

  void ApiRequestGetCode();
  void ApiRequestSendCode(const std::string& code);

  // Sends the last request again, counting the try.
  void retryApi();
  // A refusal of the transfer statuses goes to the delegate.
  void ApiResponseError(ApiCommonResponse& response);
  // A transport failure or an error reply: counted, then sent again.
  void ApiCallbackError(int code, CCDictionary* message);
  void ApiCallbackResponse(std::string* text);

  int getRetryCount() const { return m_retryCount; }

  // Whether a transfer status refuses the request (23903, 23904, 23906 to 23908).
  static bool isRefusal(int status);
  // Whether an accepted transfer record holds every credential it must.
  static bool isComplete(const UserAccountShiftDto& account);

 private:
  void send();
  void answerGetCode(CCDictionary* reply);
  void answerSendCode(CCDictionary* reply, const ApiCommonResponse& common);

  std::unique_ptr<Network::ApiConnect> m_connect;
  int m_retryCount { 0 };
  int m_requestKind { kRequestNone };
  std::string m_code;
};

}  // namespace Work
