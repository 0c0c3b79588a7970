// @file Temporary folders for tests.
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace testsupport {

// Gives a test its own folder on disk for as long as the object lives. The constructor makes a
// uniquely named folder under TMPDIR, or /tmp when that is unset or empty, and throws if it
// cannot. The stored path ends in a slash because the file helpers join names by plain
// concatenation.
TempDir::TempDir(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
  // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  m_path = std::string(buffer.data()) + "/";
}

TempDir::~TempDir() {
  // With an error code, remove_all reports failure without throwing out of the destructor.
  std::error_code error;
  std::filesystem::remove_all(m_path, error);
}

std::string TempDir::write(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path target(file(relative));
  std::filesystem::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return target.string();
}

std::string TempDir::read(const std::string& relative) const {
  std::ifstream in(file(relative), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
