// @file The interface through which the item and shop work objects answer the screen that sent a request.
#pragma once

class CCDictionary;

namespace Work {

// Exactly one of the four is called for each request that was sent (or refused).
class WorkResponseDelegate {
 public:
  virtual ~WorkResponseDelegate() = default;
  // The answer was accepted and the cached user rows it carried are written.
  virtual void ApiConnectResponse() = 0;
  // The server answered a result code other than 0; the answer holds "errorMessage".
  virtual void ApiConnectResponseWithError(CCDictionary* answer) = 0;
  // The request did not reach the server, or its answer was not a JSON object.
  virtual void ApiConnectFailed() = 0;
  // Too many failures in a row: the player is on the way to the title.
  virtual void ApiConnectRetryError() = 0;
};

}  // namespace Work
