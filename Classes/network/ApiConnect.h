// @file The connection through which a work object sends one server call at a time: gate, transport and reply routing.
#pragma once

#include <memory>
#include <string>

#include "Classes/network/ApiConnectCallback.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiWorkDelegate.h"
#include "Classes/network/CCHttpNetwork.h"
#include "Classes/network/CCHttpNetworkDelegate.h"

class CCString;

namespace Network {

class ApiWork;

// Owned by its work object and reused for all of its calls. Each send runs a fresh pre-call
// gate, then posts the body through a fresh transport; the reply text goes to the owner's
// members on the GL thread. A new send, Delete() or destruction detaches the gate and the
// transport, so an earlier reply (or gate completion) reaches nobody.
class ApiConnect : public CCHttpNetworkDelegate, public ApiWorkDelegate {
 public:
  ApiConnect();
  ~ApiConnect() override;
  ApiConnect(const ApiConnect&) = delete;
  ApiConnect& operator=(const ApiConnect&) = delete;

  // A null member leaves the earlier one in place.
  void SetCallback(ApiConnectCallback* target, SEL_ApiConnect member, SEL_ApiConnectError errorMember);
  void SetCallbackData(ApiConnectCallback* target, SEL_ApiConnectData member, SEL_ApiConnectError errorMember);

  // Stores the body (the empty text for null) and answers it.
  const char* SetRequestDictionary(const char* json);
  // Stores a body of the common parameters alone.
  const char* SetRequestDictionary();
  const char* getRequestDictionary() const;
  // Replaces the request kind's URL (ignored when null).
  void setRequestUrl(const char* url);

  // Sends one call of `type` (100..404; anything else logs an assertion and sends nothing).
  void RequestNetwork(int type, CCHttpNetwork::httpContentMode mode, bool sendBody);

  // Back to idle: kind 100, gate and transport detached, callbacks and URL override cleared.
  void Delete();
  // The same reset, with an assertion line for each of transport, target or member still set.
  void Initialize();

  int getApiType() const { return m_apiType; }
  ApiWork* getApiWork() const { return m_apiWork.get(); }

  // ApiWorkDelegate
  void endApiWorkUpdate(bool refresh) override;

  // CCHttpNetworkDelegate
  void onHttpRequestResponseData(std::string text) override;
  void onHttpRequestOnError(int code, CCDictionary* message) override;

 private:
  void runRequestNetwork();
  void detachTransport();
  void clearCallbacks();

  int m_apiType { ApiInformation::API_TYPE_NONE };
  std::unique_ptr<ApiWork> m_apiWork;
  CCHttpNetwork* m_network { nullptr };
  std::string m_requestUrl;
  CCString* m_body { nullptr };
  bool m_sendBody { true };
  ApiConnectCallback* m_target { nullptr };
  SEL_ApiConnect m_member { nullptr };
  SEL_ApiConnectData m_dataMember { nullptr };
  SEL_ApiConnectError m_errorMember { nullptr };
  // Cleared when the connection ends, so a reply handler that destroys it is noticed.
  std::shared_ptr<bool> m_alive { std::make_shared<bool>(true) };
};

}  // namespace Network
