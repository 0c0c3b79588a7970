// @file Response record of a warning the server addresses to the player ("userWarning").
#pragma once

#include <string>

namespace Work {

// Decoded by WorkParameter::getUserWarningFromCCDictionary.
struct UserWarning {
  std::string warningMessage;
  std::string warningMessageSendDatetime;  // API time format
};

}  // namespace Work
