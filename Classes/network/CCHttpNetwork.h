// @file One HTTP POST of an API call through the engine's HTTP client, its reply decoded by content mode.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "engine/base/CCObject.h"

class CCDictionary;
class CCHttpClient;
class CCHttpRequest;
class CCHttpResponse;

namespace Network {

class CCHttpNetworkDelegate;

// A connection makes a new transport for every call. The request holds a reference to the
// transport until its completion has run, on the GL thread; a transport whose delegate was
// detached delivers nothing. Failures are never retried here.
class CCHttpNetwork : public CCObject {
 public:
  enum httpContentMode : int {
    kHttpContentText = 0,
    kHttpContentBinary = 1,
    kHttpContentJson = 2,
    kHttpContentGzip = 4,
    kHttpContentGzipText = 5,
    kHttpContentRawText = 6,
  };

  // The message of every transport failure.
  static constexpr const char* kErrorMessage = "通信エラーです。";

  // Trusts the certificate bundle of the settings (the system's unless one is configured).
  CCHttpNetwork();
  static CCHttpNetwork* create();

  void setDelgete(CCHttpNetworkDelegate* delegate) { m_delegate = delegate; }
  CCHttpNetworkDelegate* getDelegate() const { return m_delegate; }
  void setHttpMode(httpContentMode mode) { m_mode = mode; }
  httpContentMode getHttpMode() const { return m_mode; }
  void setTag(const char* tag) { m_tag = tag ? tag : ""; }
  const char* getTag() const { return m_tag.c_str(); }
  bool isBusy() const { return m_busy; }

  // POSTs `body` (none: an empty body) to `url` with the API headers.
  void runHttpClient(const char* url, const char* body);
  // GETs one file for the resource downloader.
  void runHttpClientDownload(const char* url);

  // An autoreleased dictionary {"message": text}.
  static CCDictionary* createErrorMessage(const char* text);
  // The text of a reply body in the gzip-accepting modes: inflated when it is a sound gzip
  // stream, else the bytes as they came (a plain reply, an empty one, or a broken stream).
  static std::string decodeReplyText(const std::vector<char>& body);

  // The completion of the engine's HTTP client.
  void onHttpRequestCompleted(CCHttpClient* client, CCHttpResponse* response);

 private:
  void send(CCHttpRequest* request, const char* tag);
  void deliver(CCHttpResponse* response);
  void deliverText(CCHttpResponse* response);

  CCHttpNetworkDelegate* m_delegate { nullptr };
  httpContentMode m_mode { kHttpContentText };
  std::string m_tag;
  bool m_busy { false };
  std::clock_t m_sentClock { 0 };
};

}  // namespace Network
