// @file The call log of the media stand-ins.
#include "middleware/common/MediaCallLog.h"

#include <cstdio>

namespace engine {

// Turns a media call into one line of text and hands recorded calls to the listener, if there is
// one.
std::string MediaCall::text() const {
  std::string line = name + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) line += ", ";
    line += args[i];
  }
  line += ")";
  if (!result.empty()) line += " -> " + result;
  return line;
}

void MediaCallLog::record(std::string name, std::vector<std::string> args, std::string result) const {
  if (!m_listener) return;
  m_listener(MediaCall { std::move(name), std::move(args), std::move(result) });
}

std::string MediaCallLog::number(double value) {
  char buffer[32];
  // Six significant digits are kept: 0.5 stays 0.5, and 1234567 becomes 1.23457e+06.
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace engine
