// @file Response record of a warning the server addresses to the player ("userWarning").
#pragma once

#include "Classes/Work/RecordLayout.h"
#include <string>

namespace Work {

// Decoded by WorkParameter::getUserWarningFromCCDictionary.
struct UserWarning {
  std::string warningMessage;
  std::string warningMessageSendDatetime;  // API time format
};

template <>
struct ReplyRecordLayout<UserWarning> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserWarning", {
        field("warningMessage", &UserWarning::warningMessage),
        field("warningMessageSendDatetime", &UserWarning::warningMessageSendDatetime),
    });
    return layout;
  }
};

}  // namespace Work
