// @file The interface through which the greeting work object answers its caller.
#pragma once

#include <string>

#include "Classes/Work/TalkRecords.h"

namespace Work {

// Every operation does nothing unless the caller overrides it.
class GreetingWorkDelegate {
 public:
  virtual ~GreetingWorkDelegate() = default;
  // The like was sent; the answer as it came.
  virtual void callbackLikeSend(const LikeSend& answer) { (void)answer; }
  // The like failed: the server's result code and message, or the transport's code and the
  // communication-error text.
  virtual void callbackLikeSendError(int code, const std::string& message) {
    (void)code;
    (void)message;
  }
};

}  // namespace Work
