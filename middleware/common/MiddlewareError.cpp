// @file Error reporting of the middleware stand-ins and the error-hook functions.
#include "middleware/common/MiddlewareError.h"

#include "engine/base/CCLog.h"

namespace engine {

// Sends middleware errors to the installed hook, or to the log when there is none, and builds the
// readable text of an error id.
void MiddlewareError::report(const std::string& message, CriUint32 p1, CriUint32 p2) {
  if (s_callback == nullptr) {
    CCLogError("%s", criErr_ConvertIdToMessage(message.c_str(), p1, p2));
    return;
  }
  // The array lives on this stack frame, so the hook must not keep its address.
  CriUint32 parameters[4] = { p1, p2, 0, 0 };
  s_callback(message.c_str(), p1, p2, parameters);
}

}  // namespace engine

extern "C" {

void criErr_SetCallback(CriErrCbFunc callback) {
  engine::MiddlewareError::setCallback(callback);
}

const CriChar8* criErr_ConvertIdToMessage(const CriChar8* errid, CriUint32 p1, CriUint32 p2) {
  thread_local std::string message;
  message = errid != nullptr ? errid : "";
  // Numbers 2 and 5 add " (2, 5)"; two zeros add nothing.
  if (p1 != 0 || p2 != 0) message += " (" + std::to_string(p1) + ", " + std::to_string(p2) + ")";
  return message.c_str();
}

}  // extern "C"
