// @file The desktop host's settings file: "key=value" lines, read once at start.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace host {

// Lines are "key = value" (spaces around both trimmed); empty lines and lines starting with
// '#' are skipped. A later line replaces an earlier one with the same key.
class HostSettings {
 public:
  HostSettings() = default;

  // False, with the file and line in `error`, for a file that cannot be read or a line
  // without '=' or without a key.
  static std::optional<HostSettings> load(const std::string& path, std::string& error);
  static std::optional<HostSettings> parse(const std::string& text, std::string& error);

  bool has(const std::string& key) const { return m_values.count(key) != 0; }
  // The value, or `fallback` when the key is missing.
  std::string get(const std::string& key, const std::string& fallback = "") const;
  void set(const std::string& key, const std::string& value) { m_values[key] = value; }
  const std::map<std::string, std::string>& values() const { return m_values; }

 private:
  std::map<std::string, std::string> m_values;
};

}  // namespace host
