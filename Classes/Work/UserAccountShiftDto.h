// @file Response record of an account-transfer offer ("userAccountShift"): the credentials of the account moving here.
#pragma once

#include "Classes/Work/RecordLayout.h"
#include <string>

namespace Work {

// Decoded by WorkParameter::getUserAccountShiftDtoFromCCDictionary. The texts are credentials
// of the transferring account: never logged.
struct UserAccountShiftDto {
  std::string userUuid;
  std::string signature;
  int userId { 0 };
  std::string sessionId;
  char expireDatetime[256] {};
  std::string name;
};

template <>
struct ReplyRecordLayout<UserAccountShiftDto> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserAccountShiftDto", {
        field("userUuid", &UserAccountShiftDto::userUuid),
        field("signature", &UserAccountShiftDto::signature),
        field("userId", &UserAccountShiftDto::userId),
        field("sessionId", &UserAccountShiftDto::sessionId),
        field("expireDatetime", &UserAccountShiftDto::expireDatetime),
        field("name", &UserAccountShiftDto::name),
    });
    return layout;
  }
};

}  // namespace Work
