// @file The interface through which the gacha work object answers its caller.
#pragma once

#include <string>

#include "Classes/Work/GachaRecords.h"

namespace Work {

class GachaWorkDelegate {
 public:
  virtual ~GachaWorkDelegate() = default;
  // The trade gacha's card list, in the answer's order.
  virtual void ApiCallbackMixerCardList(const APIGachaMixerCardList& list) = 0;
  // A request failed: the server's result code and message, or the transport's code and the
  // communication-error text.
  virtual void callbackApiError(int code, const std::string& message) = 0;
};

}  // namespace Work
