// @file The common part of every server reply: result code, server time, error texts, data versions, token.
#pragma once

#include "Classes/Work/RecordLayout.h"
#include <string>

namespace Work {

// Decoded by WorkParameter::getApiCommonResponseFromCCDictionary; fields in reply order.
struct ApiCommonResponse {
  // ApiRequestWork lets the common handling see the record first and only then compares this with
  // kResultSuccess to choose between onAnswer and the error hooks.
  int status { 0 };                    // the result code
  // The braces zero the whole array, so a text that was never filled reads as "". The size counts
  // the terminator: 32 leaves room for 31 bytes.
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
  // The last two texts have no fixed cap, unlike the arrays above. They also make the record unfit
  // for memset or memcpy: reset it by assigning a fresh ApiCommonResponse.
  std::string updateMessage;
  std::string resourceWebviewUrl;
};

// Pairs each reply name with its member. A new member needs its own entry here as well, since the
// layout knows only the fields listed.
template <>
struct ReplyRecordLayout<ApiCommonResponse> {
  static const RecordLayout& get() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const RecordLayout layout("ApiCommonResponse", {
        field("status", &ApiCommonResponse::status),
        field("sessionLimitDatetime", &ApiCommonResponse::sessionLimitDatetime),
        field("errorTitle", &ApiCommonResponse::errorTitle),
        field("errorMessage", &ApiCommonResponse::errorMessage),
        field("imageResourceVersion", &ApiCommonResponse::imageResourceVersion),
        field("soundResourceVersion", &ApiCommonResponse::soundResourceVersion),
        field("ccbiResourceVersion", &ApiCommonResponse::ccbiResourceVersion),
        field("schoolResourceVersion", &ApiCommonResponse::schoolResourceVersion),
        field("responseDatetime", &ApiCommonResponse::responseDatetime),
        field("masterDataVersion", &ApiCommonResponse::masterDataVersion),
        field("versionStatus", &ApiCommonResponse::versionStatus),
        field("token", &ApiCommonResponse::token),
        field("updateTitle", &ApiCommonResponse::updateTitle),
        field("updateMessage", &ApiCommonResponse::updateMessage),
        field("resourceWebviewUrl", &ApiCommonResponse::resourceWebviewUrl),
    });
    return layout;
  }
};

}  // namespace Work
