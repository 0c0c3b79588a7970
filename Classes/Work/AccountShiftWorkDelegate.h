// @file The interface through which the account-transfer service answers its panel.
#pragma once

#include <string>

#include "Classes/Work/ApiGetCode.h"
#include "Classes/Work/ApiSendCode.h"

namespace Work {

class AccountShiftWorkDelegate {
 public:
  virtual ~AccountShiftWorkDelegate() = default;
  // A code was issued.
  virtual void callbackGetCode(ApiGetCode /*code*/) {}
  // A code was accepted and the account's credentials are stored.
  virtual void callbackSendCode(ApiSendCode /*account*/) {}
  // The server refused the request; `message` is its own text.
  virtual void callbackAccontShiftError(int status, std::string message) = 0;
  virtual void callbackMacAddressDelete() {}
};

}  // namespace Work
