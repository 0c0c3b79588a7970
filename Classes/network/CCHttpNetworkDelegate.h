// @file The reply interface of one HTTP transport: decoded bodies by content mode, and the one error call.
#pragma once

#include <string>
#include <vector>

class CCDictionary;

namespace Network {

// Called on the GL thread. Every operation does nothing unless a delegate overrides it.
class CCHttpNetworkDelegate {
 public:
  virtual ~CCHttpNetworkDelegate() = default;

  // Text modes (4, 5, 6): the reply text, inflated when it came gzip-compressed.
  virtual void onHttpRequestResponseData(std::string /*text*/) {}
  virtual void onHttpRequestResponseCode(int /*code*/) {}
  // Mode 0: the raw body bytes.
  virtual void onHttpRequsetResponseTextData(std::vector<char>* /*data*/, const char* /*tag*/) {}
  // Mode 1: the raw body bytes.
  virtual void onHttpRequsetResponseBinaryData(std::vector<char>* /*data*/, const char* /*tag*/) {}
  // Mode 2: the body parsed as a JSON object (null when it is not one).
  virtual void onHttpRequestResponseJsonData(CCDictionary* /*dictionary*/) {}
  // The request failed: the HTTP status (0 when nothing answered) and {"message": text}.
  virtual void onHttpRequestOnError(int /*code*/, CCDictionary* /*message*/) {}
};

}  // namespace Network
