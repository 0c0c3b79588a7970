// @file The one form of the "Assert failed" and error lines: the message, the place it was written, and the given value back.
#pragma once

#include <string>

namespace engine {

// Each line names where it was written, "(<file> function:<function> line:<line>)" after the
// message, the file relative to the source tree. The ...Return forms answer `value`, so a guard
// reads as one statement: `if (!row) return engine::assertFailedReturn(nullptr, "no row");`.
// Nothing aborts: the caller goes on with the value it returns.

// "Assert failed: <message> (<place>)" to the crash log and the system log.
void assertFailed(const std::string& message, const char* file = __builtin_FILE(),
                  const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());
// "<message> (<place>)" at error priority.
void errorLine(const std::string& message, const char* file = __builtin_FILE(),
               const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

template <class Value>
Value assertFailedReturn(Value value, const std::string& message, const char* file = __builtin_FILE(),
                         const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
  assertFailed(message, file, function, line);
  return value;
}

template <class Value>
Value errorLineReturn(Value value, const std::string& message, const char* file = __builtin_FILE(),
                      const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
  errorLine(message, file, function, line);
  return value;
}

// printf-style text for the messages above.
std::string formatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
