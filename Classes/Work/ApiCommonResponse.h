// @file The common part of every server reply: result code, server time, error texts, data versions, token.
#pragma once

#include <string>

namespace Work {

// Decoded by WorkParameter::getApiCommonResponseFromCCDictionary; fields in reply order.
struct ApiCommonResponse {
  int status { 0 };                    // the result code
  char sessionLimitDatetime[32] {};
  char errorTitle[256] {};
  char errorMessage[256] {};
  char imageResourceVersion[32] {};    // decimal numbers as texts
  char soundResourceVersion[32] {};
  char ccbiResourceVersion[32] {};
  char schoolResourceVersion[32] {};
  char responseDatetime[32] {};        // API time format
  int masterDataVersion { 0 };
  int versionStatus { 0 };
  char token[256] {};
  char updateTitle[128] {};
  std::string updateMessage;
  std::string resourceWebviewUrl;
};

}  // namespace Work
