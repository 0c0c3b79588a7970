// @file Response record of the registration call: the new account's credentials.
#pragma once

#include "Classes/Work/RecordLayout.h"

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

template <>
struct ReplyRecordLayout<APIRegistUser> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIRegistUser", {
        field("userId", &APIRegistUser::userId),
        field("signature", &APIRegistUser::signature),
        field("sessionId", &APIRegistUser::sessionId),
        field("expireDate", &APIRegistUser::expireDate),
        field("expireDatetime", &APIRegistUser::expireDate),
        field("userUuid", &APIRegistUser::userUuid),
        field("isRegistered", &APIRegistUser::isRegistered),
    });
    return layout;
  }
};

}  // namespace Work
