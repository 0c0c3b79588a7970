// @file The one form of the "Assert failed" and error lines.
#include "engine/base/LogGuard.h"

#include <cstdarg>
#include <cstring>

#include "engine/base/CCLog.h"

namespace engine {

namespace {

// The file relative to the source tree ("Classes/core/Util.cpp"). A compiler cache may pass the
// sources by paths relative to the build folder ("../../Classes/core/Util.cpp"): the climb out of
// it is dropped. A file elsewhere stays as the compiler gave it.
const char* relativeFile(const char* file) {
  if (!file) return "";
  static const size_t kRootLength = std::strlen(GAME_SOURCE_ROOT);
  if (std::strncmp(file, GAME_SOURCE_ROOT, kRootLength) == 0) return file + kRootLength;
  while (std::strncmp(file, "../", 3) == 0 || std::strncmp(file, "./", 2) == 0) file += file[1] == '/' ? 2 : 3;
  return file;
}

std::string withPlace(const std::string& message, const char* file, const char* function, int line) {
  return formatLine("%s (%s function:%s line:%d)", message.c_str(), relativeFile(file), function ? function : "",
                    line);
}

}  // namespace

void assertFailed(const std::string& message, const char* file, const char* function, int line) {
  CCLogAssert("%s", withPlace(message, file, function, line).c_str());
}

void errorLine(const std::string& message, const char* file, const char* function, int line) {
  CCLogError("%s", withPlace(message, file, function, line).c_str());
}

std::string formatLine(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = formatVarargs(format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace engine
