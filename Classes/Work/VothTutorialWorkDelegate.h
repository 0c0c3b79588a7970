// @file The interface through which the mini-room tutorial work answers its caller.
#pragma once

#include <string>

#include "Classes/Work/MinivothRecords.h"

namespace Work {

// The answers do nothing unless overridden; the error by default shows the server's message
// and goes home.
class VothTutorialWorkDelegate {
 public:
  virtual ~VothTutorialWorkDelegate() = default;
  virtual void getMinivothTutorialUpdateApiCallback(ApiMinivothTutorialUpdate answer) { (void)answer; }
  virtual void getMinivothTutorialCommunicationExecApiCallback(ApiMinivothTutorialCommunicationExec answer) {
    (void)answer;
  }
  virtual void callbackVothTutorialWorkError(int code, std::string message);
};

}  // namespace Work
