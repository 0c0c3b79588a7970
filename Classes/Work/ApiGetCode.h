// @file Response record of an issued transfer code: the code and its expiry.
#pragma once

#include <string>

#include "Classes/Work/RecordLayout.h"

namespace Work {

// Decoded by WorkParameter::getApiGetCodeFromCCDictionary. The code is the account's key to a
// transfer: shown on its page, never logged.
struct ApiGetCode {
  std::string accountShiftCode;
  char expireDatetime[256] {};  // API time format, Japan time
};

template <>
struct ReplyRecordLayout<ApiGetCode> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGetCode", {
        field("accountShiftCode", &ApiGetCode::accountShiftCode),
        field("expireDatetime", &ApiGetCode::expireDatetime),
    });
    return layout;
  }
};

}  // namespace Work
