// @file The outcome of one HTTP request: status, raw body and header bytes, and the transport's error text.
#pragma once

#include <string>
#include <vector>

#include "engine/base/CCObject.h"

class CCHttpRequest;

// Made by the client on the GL thread when a transfer has finished; holds its request.
class CCHttpResponse : public CCObject {
 public:
  // Retains the request.
  explicit CCHttpResponse(CCHttpRequest* request);
  ~CCHttpResponse() override;
  CCHttpResponse(const CCHttpResponse&) = delete;
  CCHttpResponse& operator=(const CCHttpResponse&) = delete;

  CCHttpRequest* getHttpRequest() const { return m_request; }

  // True when a complete answer with a 2xx status came back. Any other status still
  // comes with its code and body.
  bool isSucceed() const { return m_succeed; }
  // The HTTP status; 0 when nothing answered.
  int getResponseCode() const { return m_responseCode; }
  // The body exactly as it came over the wire (a gzip body stays compressed).
  std::vector<char>* getResponseData() { return &m_responseData; }
  // The status line and header lines as received, CR LF included.
  std::vector<char>* getResponseHeader() { return &m_responseHeader; }
  // Why the transfer failed (empty when it did not).
  const char* getErrorBuffer() const { return m_errorBuffer.c_str(); }

  void setSucceed(bool succeed) { m_succeed = succeed; }
  void setResponseCode(int code) { m_responseCode = code; }
  void setResponseData(std::vector<char> data) { m_responseData = std::move(data); }
  void setResponseHeader(std::vector<char> header) { m_responseHeader = std::move(header); }
  void setErrorBuffer(const std::string& error) { m_errorBuffer = error; }

 private:
  CCHttpRequest* m_request { nullptr };
  bool m_succeed { false };
  int m_responseCode { 0 };
  std::vector<char> m_responseData;
  std::vector<char> m_responseHeader;
  std::string m_errorBuffer;
};
