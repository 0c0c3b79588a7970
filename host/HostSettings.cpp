// @file The desktop host's settings file.
#include "host/HostSettings.h"

#include <fstream>
#include <sstream>

namespace host {

namespace {

// Reads key=value text into a map. load takes the whole file into memory and hands it to parse,
// which stops at the first line it cannot use, so a caller gets all of a file's settings or none.
// parse's message names the line, and load puts the path before it.
std::string trimmed(const std::string& text) {
  // The file is opened in binary mode, so lines ending in CR LF still carry their '\r' here.
  const char* spaces = " \t\r";
  const size_t first = text.find_first_not_of(spaces);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

}  // namespace

std::optional<HostSettings> HostSettings::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the settings file " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto settings = parse(text.str(), error);
  if (!settings) error = path + ": " + error;
  return settings;
}

std::optional<HostSettings> HostSettings::parse(const std::string& text, std::string& error) {
  HostSettings settings;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string content = trimmed(line);
    if (content.empty() || content[0] == '#') continue;
    const size_t equals = content.find('=');
    // A missing '=' is turned into an empty key, so one check covers both errors.
    const std::string key = equals == std::string::npos ? "" : trimmed(content.substr(0, equals));
    if (key.empty()) {
      error = "line " + std::to_string(number) + ": expected key=value";
      return std::nullopt;
    }
    // Only the first '=' splits: "a = b=c" stores "b=c" under "a". An empty value is stored as
    // well, and has() then answers true.
    settings.m_values[key] = trimmed(content.substr(equals + 1));
  }
  return settings;
}

std::string HostSettings::get(const std::string& key, const std::string& fallback) const {
  auto found = m_values.find(key);
  return found == m_values.end() ? fallback : found->second;
}

}  // namespace host
