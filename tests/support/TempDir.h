// @file A temporary folder for one test, removed with everything in it at the end.
#pragma once

#include <string>

namespace testsupport {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "game-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, ending in "/".
  const std::string& path() const { return m_path; }
  // path() + relative.
  std::string file(const std::string& relative) const { return m_path + relative; }
  // Writes a file under the folder (creating sub-folders) and returns its full path.
  std::string write(const std::string& relative, const std::string& bytes) const;
  // The file's bytes; empty when missing.
  std::string read(const std::string& relative) const;

 private:
  std::string m_path;
};

}  // namespace testsupport
