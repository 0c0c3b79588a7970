// @file The interface through which the talk work object answers its caller.
#pragma once

#include <string>

#include "Classes/Work/TalkRecords.h"

namespace Work {

class TalkWorkDelegate {
 public:
  virtual ~TalkWorkDelegate() = default;
  // The voice files of a talk, in the answer's order.
  virtual void callbackTalkResourceVoiceGet(const ApiTalkResourceVoiceGetParam& param) { (void)param; }
  // A request failed: the server's result code and message, or the transport's code and the
  // communication-error text.
  virtual void callbackApiError(int code, const std::string& message) {
    (void)code;
    (void)message;
  }
};

}  // namespace Work
