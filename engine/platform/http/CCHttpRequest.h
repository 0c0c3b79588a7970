// @file One request for the asynchronous HTTP client: address, method, body, header lines, tag and completion.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/CCObject.h"

class CCHttpClient;
class CCHttpResponse;

// The completion selector: called on the GL thread with the client and the response.
using SEL_HttpResponse = void (CCObject::*)(CCHttpClient*, CCHttpResponse*);

template <class T>
SEL_HttpResponse httpresponse_selector(void (T::*selector)(CCHttpClient*, CCHttpResponse*)) {
  return static_cast<SEL_HttpResponse>(selector);
}

// Filled on the GL thread and handed to CCHttpClient::send, which takes a reference and
// copies what it needs: changing the request after sending does not change the transfer.
class CCHttpRequest : public CCObject {
 public:
  enum HttpRequestType { kHttpGet, kHttpPost, kHttpPut, kHttpDelete };
  using ResponseCallback = std::function<void(CCHttpClient*, CCHttpResponse*)>;

  CCHttpRequest() = default;
  ~CCHttpRequest() override;
  CCHttpRequest(const CCHttpRequest&) = delete;
  CCHttpRequest& operator=(const CCHttpRequest&) = delete;

  // An autoreleased request (GET, no body, no headers).
  static CCHttpRequest* create();

  void setRequestType(HttpRequestType type) { m_requestType = type; }
  HttpRequestType getRequestType() const { return m_requestType; }

  void setUrl(const char* url) { m_url = url ? url : ""; }
  const char* getUrl() const { return m_url.c_str(); }

  // The body, copied byte for byte (no terminating zero is added or expected).
  void setRequestData(const char* data, size_t length);
  // The body's first byte, or null when there is no body.
  const char* getRequestData() const { return m_requestData.empty() ? nullptr : m_requestData.data(); }
  size_t getRequestDataSize() const { return m_requestData.size(); }

  // Header lines sent verbatim and in this order ("Name:Value"; the blank after the colon is
  // the caller's choice).
  void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }
  const std::vector<std::string>& getHeaders() const { return m_headers; }

  void setTag(const char* tag) { m_tag = tag ? tag : ""; }
  const char* getTag() const { return m_tag.c_str(); }

  // Not owned; handed back untouched with the response.
  void setUserData(void* userData) { m_userData = userData; }
  void* getUserData() const { return m_userData; }

  // The target is retained until the request goes, so that it outlives the transfer.
  void setResponseCallback(CCObject* target, SEL_HttpResponse selector);
  // Called after the selector, when both are set.
  void setResponseCallback(ResponseCallback callback) { m_callback = std::move(callback); }

  CCObject* getTarget() const { return m_target; }
  SEL_HttpResponse getSelector() const { return m_selector; }
  const ResponseCallback& getCallback() const { return m_callback; }

 private:
  HttpRequestType m_requestType { kHttpGet };
  std::string m_url;
  std::vector<char> m_requestData;
  std::vector<std::string> m_headers;
  std::string m_tag;
  void* m_userData { nullptr };
  CCObject* m_target { nullptr };
  SEL_HttpResponse m_selector { nullptr };
  ResponseCallback m_callback;
};
