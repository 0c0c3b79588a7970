// @file A response delegate that records what a work object told it, for the item and shop work tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/WorkResponseDelegate.h"
#include "tests/api/ApiTestSupport.h"

namespace apitest {

// Records each answer by name ("response", "error", "failed", "retry") with the error answer's
// "errorMessage"; the hooks run inside the answer, so a test can look at the state there.
struct WorkAnswers : Work::WorkResponseDelegate {
  std::vector<std::string> events;
  std::string errorMessage;
  std::function<void()> onResponse;
  std::function<void()> onFailed;

  void ApiConnectResponse() override {
    events.push_back("response");
    if (onResponse) onResponse();
  }
  void ApiConnectResponseWithError(CCDictionary* answer) override {
    events.push_back("error");
    errorMessage = textOf(answer, "errorMessage");
  }
  void ApiConnectFailed() override {
    events.push_back("failed");
    if (onFailed) onFailed();
  }
  void ApiConnectRetryError() override { events.push_back("retry"); }
};

}  // namespace apitest
