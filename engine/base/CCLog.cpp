// @file Log lines, the crash log and the recorder that keeps them for inspection.
#include "engine/base/CCLog.h"

#include <cstdarg>
#include <cstdio>

// Formats log messages, passes them with a level to one process-wide recorder, and echoes them to
// standard error while echo is on. The public log functions go through emit, which records before
// it prints, so a line is kept even when echo is off. The recorder guards its list of lines with a
// mutex, and its readers hand out copies or a count, not references into the list.
std::string engine::formatVarargs(const char* format, va_list args) {
  va_list copy;
  // The first pass only measures, and on a copy, because vsnprintf uses up its argument list and
  // the second pass still needs it.
  va_copy(copy, args);
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // Zero is an empty result and a negative size a formatting error; both give an empty text.
  if (size <= 0) return std::string();
  std::string text(static_cast<size_t>(size), '\0');
  std::vsnprintf(&text[0], text.size() + 1, format, args);
  return text;
}

namespace {

void emit(engine::LogLevel level, const std::string& text) {
  auto* recorder = engine::LogRecorder::getInstance();
  recorder->record(level, text);
  if (!recorder->echo()) return;
  const char* tag = level == engine::LogLevel::Info ? "" : (level == engine::LogLevel::Error ? "[error] " : "[crash] ");
  std::fprintf(stderr, "%s%s\n", tag, text.c_str());
}

}  // namespace

void CCLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = engine::formatVarargs(format, args);
  va_end(args);
  emit(engine::LogLevel::Info, text);
}

void CCLogError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = engine::formatVarargs(format, args);
  va_end(args);
  emit(engine::LogLevel::Error, text);
}

void CCLogAssert(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = engine::formatVarargs(format, args);
  va_end(args);
  emit(engine::LogLevel::Crash, "Assert failed: " + text);
}

void CCCrashLog(const std::string& line) {
  emit(engine::LogLevel::Crash, line);
}

void CCAssert(bool condition, const char* message, const char* file, const char* function, int line) {
  if (condition) return;
  char where[512];
  // A long location is cut to 511 characters; the message is joined on afterwards, outside the
  // buffer, so it stays whole.
  std::snprintf(where, sizeof(where), "%s function:%s line:%d", file, function, line);
  emit(engine::LogLevel::Error, std::string(where) + " " + (message ? message : ""));
}

namespace engine {

LogRecorder* LogRecorder::getInstance() {
  static LogRecorder recorder;
  return &recorder;
}

void LogRecorder::record(LogLevel level, const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A full list drops its older half at once, so erasing from the front is rare: at 20000 lines
  // the first 10000 go and the new line makes 10001.
  if (m_lines.size() >= kMaxLines) {
    m_lines.erase(m_lines.begin(), m_lines.begin() + kMaxLines / 2);
  }
  m_lines.push_back({ level, text });
}

std::vector<std::string> LogRecorder::lines() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::string> out;
  for (const auto& line : m_lines) out.push_back(line.text);
  return out;
}

std::vector<std::string> LogRecorder::lines(LogLevel level) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::string> out;
  for (const auto& line : m_lines) {
    if (line.level == level) out.push_back(line.text);
  }
  return out;
}

std::vector<std::string> LogRecorder::assertions() const {
  std::vector<std::string> out;
  // The call to lines takes the mutex, which is not recursive, so this method must not hold it
  // here.
  for (auto& text : lines(LogLevel::Crash)) {
    if (text.rfind("Assert failed: ", 0) == 0) out.push_back(text);
  }
  return out;
}

size_t LogRecorder::countContaining(const std::string& fragment) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  size_t count = 0;
  for (const auto& line : m_lines) {
    if (line.text.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

void LogRecorder::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lines.clear();
}

}  // namespace engine
