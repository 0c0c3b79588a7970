// @file The record of the Java-side calls the desktop host answers: one line each, printed and appended to a log file.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/jni/JavaValue.h"

namespace host {

// Lines read "java: Class.method(arguments) -> result" (no "->" for void methods). They go
// to standard output and to the log file (appended, mode 0600; none when the path is empty). Callers
// pass secrets already hidden. Safe to use from any thread.
class JavaCallLog {
 public:
  explicit JavaCallLog(const std::string& path = "", bool echo = true);
  ~JavaCallLog();
  JavaCallLog(const JavaCallLog&) = delete;
  JavaCallLog& operator=(const JavaCallLog&) = delete;

  void record(const std::string& className, const std::string& method, const std::vector<std::string>& arguments,
              const std::string& result);
  // A free-form line, for what the host itself does on the Java side's behalf.
  void note(const std::string& text);

  // Every line recorded so far.
  std::vector<std::string> lines() const;

  // The class name without its package: "org/example/app/Bridge" → "Bridge".
  static std::string shortClassName(const std::string& className);
  static std::vector<std::string> describe(const std::vector<engine::JavaValue>& values);

 private:
  void write(const std::string& line);

  mutable std::mutex m_mutex;
  FILE* m_file { nullptr };
  bool m_echo { true };
  std::vector<std::string> m_lines;
};

}  // namespace host
