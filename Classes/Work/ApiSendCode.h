// @file Response record of an accepted transfer code: the credentials of the account moving to this device.
#pragma once

#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/UserAccountShiftDto.h"

namespace Work {

// Decoded by WorkParameter::getApiSendCodeFromCCDictionary.
struct ApiSendCode {
  UserAccountShiftDto userAccountShift;  // from "userAccountShift"
};

template <>
struct ReplyRecordLayout<ApiSendCode> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiSendCode", {
        recordField("userAccountShift", &ApiSendCode::userAccountShift),
    });
    return layout;
  }
};

}  // namespace Work
