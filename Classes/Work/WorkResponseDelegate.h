// @file How a work object tells a screen the outcome of a request that answers nothing more.
#pragma once

class CCDictionary;

namespace Work {

class WorkResponseDelegate {
 public:
  virtual ~WorkResponseDelegate() = default;
  virtual void ApiConnectResponse() {}
  // The answer's result code was an error; the answer carries its "errorMessage".
  virtual void ApiConnectResponseWithError(CCDictionary* /*answer*/) {}
  virtual void ApiConnectFailed() {}
  // Too many retries: the player is on the way back to the title.
  virtual void ApiConnectRetryError() {}
};

}  // namespace Work
