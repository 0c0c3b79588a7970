// @file Response record of the registration call: the new account's credentials.
#pragma once

namespace Work {

// Decoded by WorkParameter::getAPIRegistUserFromCCDictionary. Every text but the user id is a
// credential: it goes to the secure store and is never logged.
struct APIRegistUser {
  int userId { 0 };
  char signature[128] {};
  char sessionId[128] {};
  char expireDate[128] {};  // "expireDatetime" replaces "expireDate" when both come
  char userUuid[128] {};
  bool isRegistered { false };
};

}  // namespace Work
