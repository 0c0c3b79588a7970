// @file The desktop Java side's secure store.
#include "host/SecureStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/CCLog.h"

namespace host {

namespace {

// Holds key/value pairs in memory and mirrors them in a text file of percent-escaped "key=value"
// lines. load fills the map, and a later set, or a remove that finds its key, rewrites the whole
// file through save. So load has to come first, or that save would replace the stored entries with
// the new ones alone. The public methods that touch the map hold the mutex; save does not lock and
// relies on its caller holding it.
bool needsEscape(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f || byte == '%' || byte == '=';
}

int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

// write may take only part of the bytes, so the loop continues from where it stopped. An
// interrupted call is retried; a count of 0 is treated as failure, which keeps the loop from
// spinning.
bool writeAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<size_t>(count);
  }
  return true;
}

}  // namespace

std::string SecureStore::encode(const std::string& text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so bytes from 0x80 up stay positive: they pass unescaped, and UTF-8 text is kept as
  // it is.
  for (unsigned char byte : text) {
    if (!needsEscape(byte)) {
      out += static_cast<char>(byte);
      continue;
    }
    // '=' is 0x3D and becomes "%3D". Escaping it and the newline keeps an entry on one line with a
    // single bare '='; escaping '%' itself keeps decoding unambiguous.
    out += '%';
    out += digits[byte >> 4];
    out += digits[byte & 0x0f];
  }
  return out;
}

bool SecureStore::decode(const std::string& text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be there: "%4" has size 2, and 0 + 2 reaches it, so it is refused.
    if (i + 2 >= text.size()) return false;
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return false;
    // "%41" gives 4 * 16 + 1 = 65, the letter 'A'. The loop's own step then passes the third
    // character.
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

bool SecureStore::load(std::string& error) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_values.clear();
  m_unreadableLines.clear();
  struct stat info {};
  if (::stat(m_path.c_str(), &info) != 0) {
    // A store that does not exist yet is simply empty.
    if (errno == ENOENT) return true;
    error = "cannot look at the secure store " + m_path + ": " + std::strerror(errno);
    return false;
  }
  if ((info.st_mode & 0777) != kFileMode) {
    CCLogError("game-host: the secure store %s had mode %03o; narrowed to %03o", m_path.c_str(),
                 static_cast<unsigned int>(info.st_mode & 0777), kFileMode);
    ::chmod(m_path.c_str(), kFileMode);
  }
  std::ifstream in(m_path, std::ios::binary);
  if (!in) {
    error = "cannot read the secure store " + m_path;
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    // encode escapes '=' inside keys and values, so the first one is the separator.
    const size_t equals = line.find('=');
    std::string key;
    std::string value;
    if (equals == std::string::npos || !decode(line.substr(0, equals), key) || key.empty() ||
        !decode(line.substr(equals + 1), value)) {
      CCLogError("game-host: %s line %d cannot be read; kept as it is", m_path.c_str(), number);
      // Kept in raw form, because save writes these lines back without encoding them.
      m_unreadableLines.push_back(line);
      continue;
    }
    m_values[key] = value;
  }
  return true;
}

std::string SecureStore::get(const std::string& key) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_values.find(key);
  return found == m_values.end() ? std::string() : found->second;
}

bool SecureStore::has(const std::string& key) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_values.count(key) != 0;
}

bool SecureStore::set(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_values[key] = value;
  std::string error;
  // When saving fails the new value stays in memory, and the next save that succeeds writes it
  // out.
  if (save(error)) return true;
  CCLogError("game-host: %s", error.c_str());
  return false;
}

bool SecureStore::remove(const std::string& key) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // An absent key changes nothing, so the file is not rewritten.
  if (m_values.erase(key) == 0) return true;
  std::string error;
  if (save(error)) return true;
  CCLogError("game-host: %s", error.c_str());
  return false;
}

bool SecureStore::save(std::string& error) const {
  std::string bytes;
  for (const auto& entry : m_values) bytes += encode(entry.first) + "=" + encode(entry.second) + "\n";
  for (const std::string& line : m_unreadableLines) bytes += line + "\n";

  // Written beside the real file so that rename stays within one file system and replaces the
  // store in one step; until then the old content remains intact.
  const std::string temporary = m_path + ".tmp";
  ::unlink(temporary.c_str());
  // O_EXCL insists on a new file, which is why a leftover from an earlier run is unlinked first.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (fd < 0) {
    error = "cannot write the secure store " + temporary + ": " + std::strerror(errno);
    return false;
  }
  // The umask may only have narrowed the mode; make it exactly owner read and write.
  bool written = ::fchmod(fd, kFileMode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close stands first so that it runs even after a failed write; its own failure counts too.
  written = ::close(fd) == 0 && written;
  if (!written || ::rename(temporary.c_str(), m_path.c_str()) != 0) {
    error = "cannot write the secure store " + m_path + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace host
