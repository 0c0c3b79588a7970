// @file Log lines, the crash log and the engine's non-aborting assertion.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

// Writes one line to the system log (standard error on the desktop).
void CCLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes one line at error priority.
void CCLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes "Assert failed: " + text to the crash log and the system log; execution continues.
void CCLogAssert(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes a line to the crash log (and the system log) as it stands.
void CCCrashLog(const std::string& line);

// Checks a condition; when it fails, logs "<file> function:<fn> line:<n>" and the message at
// error priority and goes on. Never aborts.
void CCAssert(bool condition, const char* message, const char* file = __builtin_FILE(),
              const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

namespace engine {

// The printf-style text of a format and its argument list (the list is consumed).
std::string formatVarargs(const char* format, va_list args);

enum class LogLevel { Info, Error, Crash };

// Keeps the latest log lines of the process so that tests can read them.
class LogRecorder {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  static LogRecorder* getInstance();

  void record(LogLevel level, const std::string& text);
  std::vector<std::string> lines() const;
  std::vector<std::string> lines(LogLevel level) const;
  // Lines of the crash log that begin with "Assert failed: ".
  std::vector<std::string> assertions() const;
  size_t countContaining(const std::string& fragment) const;
  void clear();
  // Standard error echo; tests may turn it off to keep their output short.
  void setEcho(bool echo) { m_echo = echo; }
  bool echo() const { return m_echo; }

 private:
  static constexpr size_t kMaxLines = 20000;
  mutable std::mutex m_mutex;
  std::vector<Line> m_lines;
  bool m_echo { true };
};

}  // namespace engine
