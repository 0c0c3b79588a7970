// @file The record of the Java-side calls the desktop host answers.
#include "host/JavaCallLog.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/CCLog.h"

namespace host {

// Keeps each line in memory and, where enabled, copies it to standard output and a log file.
// record and note only build the text; write does all the output under the mutex, so lines from
// several threads do not mix. If the file cannot be opened, m_file stays null and the other two go
// on.
JavaCallLog::JavaCallLog(const std::string& path, bool echo) : m_echo(echo) {
  if (path.empty()) return;
  // URLs and texts the game passes may be the player's own: the log is the user's alone too.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  // From here the stream owns the descriptor, and fclose in the destructor closes both.
  if (fd >= 0) m_file = ::fdopen(fd, "a");
  if (!m_file) {
    // A failed fdopen leaves the descriptor open, so it is closed by hand.
    if (fd >= 0) ::close(fd);
    CCLogError("game-host: cannot append to the Java-side log %s", path.c_str());
  }
}

JavaCallLog::~JavaCallLog() {
  if (m_file) std::fclose(m_file);
}

void JavaCallLog::record(const std::string& className, const std::string& method,
                         const std::vector<std::string>& arguments, const std::string& result) {
  // Class "org/example/app/Bridge", method "open", arguments "a" and "b" and result "1" give
  // "java: Bridge.open(a, b) -> 1".
  std::string line = "java: " + shortClassName(className) + "." + method + "(";
  for (size_t i = 0; i < arguments.size(); ++i) line += (i ? ", " : "") + arguments[i];
  line += ")";
  if (!result.empty()) line += " -> " + result;
  write(line);
}

void JavaCallLog::note(const std::string& text) {
  write("java: " + text);
}

std::vector<std::string> JavaCallLog::lines() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lines;
}

std::string JavaCallLog::shortClassName(const std::string& className) {
  const size_t slash = className.rfind('/');
  return slash == std::string::npos ? className : className.substr(slash + 1);
}

std::vector<std::string> JavaCallLog::describe(const std::vector<engine::JavaValue>& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const engine::JavaValue& value : values) texts.push_back(value.describe());
  return texts;
}

void JavaCallLog::write(const std::string& line) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lines.push_back(line);
  if (m_echo) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
  }
  if (m_file) {
    std::fprintf(m_file, "%s\n", line.c_str());
    // Flushed line by line, so the log is current even if the process ends abruptly.
    std::fflush(m_file);
  }
}

}  // namespace host
