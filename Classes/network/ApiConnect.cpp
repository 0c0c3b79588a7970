// @file The connection of a work object: gate, transport and reply routing.
#include "Classes/network/ApiConnect.h"

#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ApiWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"

namespace Network {

// Carries a call from request to reply. RequestNetwork() prepares a transport and a gate and
// starts the gate; its completion arrives in endApiWorkUpdate(), which renews the body if needed
// and lets runRequestNetwork() post it. The reply or error then goes to the members stored by the
// two callback setters. Set the callbacks, body and URL before sending. m_body is never null
// between calls, and an empty one means that the default body is built on sending.
ApiConnect::ApiConnect() : m_body(new CCString("")) {}

ApiConnect::~ApiConnect() {
  *m_alive = false;
  Delete();
  CC_SAFE_RELEASE(m_body);
}

void ApiConnect::SetCallback(ApiConnectCallback* target, SEL_ApiConnect member, SEL_ApiConnectError errorMember) {
  m_target = target;
  if (member) m_member = member;
  if (errorMember) m_errorMember = errorMember;
}

// Shares the target and the error member with SetCallback(), while the reply members are separate:
// if both are set, both are called.
void ApiConnect::SetCallbackData(ApiConnectCallback* target, SEL_ApiConnectData member,
                                 SEL_ApiConnectError errorMember) {
  m_target = target;
  if (member) m_dataMember = member;
  if (errorMember) m_errorMember = errorMember;
}

const char* ApiConnect::SetRequestDictionary(const char* json) {
  // The old body is released before `json` is read, so `json` must not point into it. Pointers
  // answered earlier end here too.
  CC_SAFE_RELEASE(m_body);
  m_body = new CCString(json ? json : "");
  return m_body->getCString();
}

const char* ApiConnect::SetRequestDictionary() {
  return SetRequestDictionary(ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault());
}

const char* ApiConnect::getRequestDictionary() const { return m_body->getCString(); }

void ApiConnect::setRequestUrl(const char* url) {
  if (url) m_requestUrl = url;
}

void ApiConnect::RequestNetwork(int type, CCHttpNetwork::httpContentMode mode, bool sendBody) {
  if (!ApiInformation::isValidType(type)) {
    engine::assertFailed("apiType 想定外の値");
    return;
  }
  m_apiType = type;
  m_sendBody = sendBody;

  detachTransport();
  m_network = new CCHttpNetwork();
  m_network->setDelgete(this);
  m_network->setHttpMode(mode);

  // The old gate loses its delegate before the assignment below destroys it.
  if (m_apiWork) m_apiWork->detachDelegate();
  m_apiWork = std::make_unique<ApiWork>(this);
  if (type == ApiInformation::API_GAMESTART_GET2 || type == ApiInformation::API_MASTER_GET ||
      type == ApiInformation::API_EACH_GET) {
    m_apiWork->setSkipVersionCheck(true);
  }
  if (type == ApiInformation::API_AUTH_USER) m_apiWork->setSkipAuthCheck(true);
  // Comes last because the gate's completion leads to runRequestNetwork(), which reads the
  // transport, kind and body flag set above.
  m_apiWork->checkUpdate();
}

void ApiConnect::endApiWorkUpdate(bool refresh) {
  // Re-authorisation changed the session key and token the body was built with.
  if (refresh && m_body->length() > 0) {
    SetRequestDictionary(ApiUtil::updateTokenWithRequestString(m_body->getCString()).c_str());
  }
  runRequestNetwork();
}

void ApiConnect::runRequestNetwork() {
  // After Delete() there is no transport, and nothing is sent.
  if (!m_network) return;
  if (m_body->length() == 0) SetRequestDictionary();
  // An override set by setRequestUrl() serves later calls as well, until Delete() clears it.
  const char* url = m_requestUrl.empty() ? ApiInformation::sharedApiInformation()->getApiUrl(m_apiType)
                                         : m_requestUrl.c_str();
  m_network->runHttpClient(url, m_sendBody ? m_body->getCString() : nullptr);
}

void ApiConnect::onHttpRequestResponseData(std::string text) {
  if (!m_target) return;
  // Copied because the first member may call Delete(), which clears the fields. If the connection
  // itself survives, the data member is still called from these copies. `text` lives just for the
  // duration of that call.
  ApiConnectCallback* target = m_target;
  const SEL_ApiConnect member = m_member;
  const SEL_ApiConnectData dataMember = m_dataMember;
  const std::shared_ptr<bool> alive = m_alive;
  if (member) (target->*member)();
  // The first member may have ended this connection (and its owner).
  if (!*alive) return;
  if (dataMember) (target->*dataMember)(&text);
}

void ApiConnect::onHttpRequestOnError(int code, CCDictionary* message) {
  if (!m_target || !m_errorMember) return;
  (m_target->*m_errorMember)(code, message);
}

void ApiConnect::detachTransport() {
  if (!m_network) return;
  // Other references may keep the transport alive after the release, so its link to this object is
  // cut first.
  m_network->setDelgete(nullptr);
  m_network->release();
  m_network = nullptr;
}

void ApiConnect::clearCallbacks() {
  m_target = nullptr;
  m_member = nullptr;
  m_dataMember = nullptr;
  m_errorMember = nullptr;
}

// Leaves m_body as it is, so the next call sends the same body unless a new one is stored.
void ApiConnect::Delete() {
  m_apiType = ApiInformation::API_TYPE_NONE;
  if (m_apiWork) m_apiWork->detachDelegate();
  m_apiWork.reset();
  detachTransport();
  clearCallbacks();
  m_requestUrl.clear();
}

void ApiConnect::Initialize() {
  if (m_network) engine::assertFailed("transport still set");
  if (m_target) engine::assertFailed("target still set");
  if (m_member || m_dataMember || m_errorMember) {
    engine::assertFailed("member still set");
  }
  Delete();
}

}  // namespace Network
