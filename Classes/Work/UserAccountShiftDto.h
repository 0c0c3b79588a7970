// @file Response record of an account-transfer offer ("userAccountShift"): the credentials of the account moving here.
#pragma once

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

}  // namespace Work
