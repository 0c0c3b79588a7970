// @file The interface through which the casino work tells its owner of answers and errors.
#pragma once

#include <string>

#include "Classes/Work/CasinoRecords.h"

namespace Work {

// The answers have empty defaults; an owner must answer errors.
class CasinoWorkDelegate {
 public:
  virtual ~CasinoWorkDelegate() = default;

  virtual void callbackApiCasinoTop(ApiCasinoTopParam /*param*/) {}
  virtual void callbackApiPokerStart(ApiCasinoPokerStartParam /*param*/) {}
  virtual void callbackApiPokerResult(ApiCasinoPokerResultParam /*param*/) {}
  virtual void callbackApiDoubleUpStart(ApiCasinoDoubleUpStartParam /*param*/) {}
  virtual void callbackApiDoubleUpEnd(ApiCasinoDoubleUpEndParam /*param*/) {}
  virtual void callbackApiError(int code, std::string message) = 0;
};

}  // namespace Work
