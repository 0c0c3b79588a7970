// @file The desktop Java side's secure store: secrets by key in a file that only the user can read or write.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace host {

// The file holds one "key=value" line per entry, with '%', '=', and control bytes written as
// %XX. Every change rewrites it whole through a temporary file created with mode 0600 in the
// same folder, then renamed over the old one, so the file always holds a complete store and is
// never readable by others, whatever the umask. A file
// found with wider rights is narrowed to 0600 when loaded. Values are never logged. Safe to
// use from any thread.
class SecureStore {
 public:
  static constexpr unsigned int kFileMode = 0600;

  explicit SecureStore(std::string path) : m_path(std::move(path)) {}

  // Reads the file; a missing file is an empty store. Lines that cannot be decoded are kept
  // as they are (and written back) with one logged error each. False when the file exists
  // but cannot be read.
  bool load(std::string& error);

  // The value, or the empty text when the key has none.
  std::string get(const std::string& key) const;
  bool has(const std::string& key) const;
  // Stores and writes the file; false (the value kept in memory) when the file cannot be written.
  bool set(const std::string& key, const std::string& value);
  bool remove(const std::string& key);

  const std::string& path() const { return m_path; }

  static std::string encode(const std::string& text);
  // False for a malformed escape.
  static bool decode(const std::string& text, std::string& out);

 private:
  bool save(std::string& error) const;

  std::string m_path;
  mutable std::mutex m_mutex;
  std::map<std::string, std::string> m_values;
  std::vector<std::string> m_unreadableLines;
};

}  // namespace host
