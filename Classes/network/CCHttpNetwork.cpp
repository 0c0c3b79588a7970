// @file One HTTP POST of an API call through the engine's HTTP client.
#include "Classes/network/CCHttpNetwork.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/core/GZipUtil.h"
#include "Classes/network/ApiSettings.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/CCHttpNetworkDelegate.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCString.h"
#include "engine/platform/http/CCHttpClient.h"
#include "engine/platform/http/CCHttpRequest.h"
#include "engine/platform/http/CCHttpResponse.h"

namespace Network {

namespace {

// Sends an API call or a file download as one HTTP request and hands the reply, decoded by content
// mode, to the delegate. Both run methods build a request and pass it to send(); the client later
// calls onHttpRequestCompleted(), which goes on to deliver(). m_mode is read once for the API
// headers and again when the reply arrives, so it must stay the same in between. A transport
// without a delegate drops its reply.
struct FreeDeleter {
  void operator()(unsigned char* bytes) const { std::free(bytes); }
};

std::vector<std::string> apiHeaders(CCHttpNetwork::httpContentMode mode) {
  std::vector<std::string> headers;
  headers.push_back("Content-Type:application/json");
  // Gzip is asked for only in the two modes whose replies go through decodeReplyText(); the other
  // modes hand the body on without inflating it.
  if (mode == CCHttpNetwork::kHttpContentGzip || mode == CCHttpNetwork::kHttpContentGzipText) {
    headers.push_back("Accept-Encoding:gzip");
  }
  headers.push_back("X-Accept-Timezone:" + SceneKeepData::GetInstance()->getGMTOffsetString());
  headers.push_back(std::string("User-Agent:Zelvoth/") + ApiUtil::getAppVerName() + "/" + ApiUtil::getUserAgent());
  return headers;
}

std::string textOf(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A gzip stream starts with its two magic bytes; anything else is a plain reply.
bool looksGzipped(const std::vector<char>& bytes) {
  // The size test keeps bytes[1] from being read in an empty or one-byte body. The casts matter
  // where char is signed: 0x8b would otherwise compare as -117 against 139 and never match.
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

}  // namespace

CCHttpNetwork::CCHttpNetwork() {
  // The system's bundle unless a read-only one is configured; the client refuses any path in
  // the writable download folder, so a downloaded file never becomes a trusted root.
  CCHttpClient::getInstance()->setCACertificatePath(ApiSettings::caBundlePath());
}

CCHttpNetwork* CCHttpNetwork::create() {
  auto* network = new CCHttpNetwork();
  // The caller owns no reference: it must retain the transport or start a request before the
  // autorelease pool is drained.
  network->autorelease();
  return network;
}

CCDictionary* CCHttpNetwork::createErrorMessage(const char* text) {
  CCDictionary* message = CCDictionary::create();
  message->setObject(CCString::create(text ? text : ""), "message");
  return message;
}

void CCHttpNetwork::runHttpClient(const char* url, const char* body) {
  auto* request = new CCHttpRequest();
  request->setUrl(url);
  request->setRequestType(CCHttpRequest::kHttpPost);
  // The length is taken up to the first NUL, so the body has to be text; binary data would be cut
  // short.
  if (body) request->setRequestData(body, std::char_traits<char>::length(body));
  request->setHeaders(apiHeaders(m_mode));
  send(request, "POST");
}

void CCHttpNetwork::runHttpClientDownload(const char* url) {
  auto* request = new CCHttpRequest();
  request->setUrl(url);
  request->setRequestType(CCHttpRequest::kHttpGet);
  request->setHeaders({ "Content-Type: application/x-www-form-urlencoded",
                        "X-Accept-Timezone: " + SceneKeepData::GetInstance()->getGMTOffsetString() });
  send(request, "Download");
}

void CCHttpNetwork::send(CCHttpRequest* request, const char* tag) {
  // The request keeps this transport alive until its completion has run.
  request->setResponseCallback(this, httpresponse_selector(&CCHttpNetwork::onHttpRequestCompleted));
  request->setTag(tag);
  m_busy = true;
  m_sentClock = std::clock();
  CCHttpClient::getInstance()->send(request);
  // Gives up the reference from `new` in the run methods, which therefore must not touch the
  // request after send() returns.
  request->release();
}

void CCHttpNetwork::onHttpRequestCompleted(CCHttpClient* /*client*/, CCHttpResponse* response) {
  // Cleared before any early return, so a failed or undelivered reply also leaves the transport
  // ready, and a delegate asking isBusy() from its callback gets false.
  m_busy = false;
  if (!response || !m_delegate) return;
  if (!response->isSucceed()) {
    m_delegate->onHttpRequestOnError(response->getResponseCode(), createErrorMessage(kErrorMessage));
    return;
  }
  deliver(response);
}

void CCHttpNetwork::deliver(CCHttpResponse* response) {
  std::vector<char>* body = response->getResponseData();
  // The request's own tag wins, so delegates see "POST" or "Download"; the tag given to setTag()
  // serves only when the response carries no request.
  const char* tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : m_tag.c_str();
  switch (m_mode) {
    case kHttpContentText:
      m_delegate->onHttpRequsetResponseTextData(body, tag);
      return;
    case kHttpContentBinary:
      m_delegate->onHttpRequsetResponseBinaryData(body, tag);
      return;
    case kHttpContentJson:
      m_delegate->onHttpRequestResponseJsonData(
          CCJSONConverter::sharedConverter()->dictionaryFrom(textOf(*body).c_str()));
      return;
    case kHttpContentGzip:
    case kHttpContentGzipText:
      deliverText(response);
      return;
    case kHttpContentRawText:
      // Raw text is passed on as it came, even if it starts like a gzip stream.
      m_delegate->onHttpRequestResponseData(textOf(*body));
      return;
  }
}

void CCHttpNetwork::deliverText(CCHttpResponse* response) {
  m_delegate->onHttpRequestResponseData(decodeReplyText(*response->getResponseData()));
}

std::string CCHttpNetwork::decodeReplyText(const std::vector<char>& body) {
  // A server that answers uncompressed is accepted as it is.
  if (!looksGzipped(body)) return textOf(body);
  size_t length = 0;
  std::unique_ptr<unsigned char, FreeDeleter> inflated(
      GZipUtil::decodeGzip2Raw(reinterpret_cast<const unsigned char*>(body.data()), body.size(), &length));
  // A stream that fails to inflate is returned still compressed, so the receiver must expect text
  // that does not parse.
  if (!inflated) return textOf(body);
  // Built with the explicit length because the inflated buffer need not end in NUL and may contain
  // one.
  return std::string(reinterpret_cast<const char*>(inflated.get()), length);
}

}  // namespace Network
