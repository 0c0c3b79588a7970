// @file Error reporting of the middleware stand-ins through the installed error hook.
#pragma once

#include <string>

#include "middleware/common/CriBase.h"

namespace engine {

// Holds the error hook and reports errors through it. The id text carries the whole message,
// so the hook's message lookup gives it back as it is.
class MiddlewareError {
 public:
  // Reports through the hook, or writes an error line to the log when none is installed.
  static void report(const std::string& message, CriUint32 p1 = 0, CriUint32 p2 = 0);
  static void setCallback(CriErrCbFunc callback) { s_callback = callback; }
  static CriErrCbFunc callback() { return s_callback; }

 private:
  static inline CriErrCbFunc s_callback { nullptr };
};

}  // namespace engine
