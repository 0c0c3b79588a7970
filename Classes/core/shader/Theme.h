// @file A list of downloaded folders in which a file may have a themed copy.
#pragma once

#include <string>
#include <vector>

class Theme {
 public:
  // Adds the folder <writable resource folder><name>/ at the end of the list.
  void validate(const std::string& name);
  // Removes the folder added last.
  void invalidate();
  bool isValid() const { return !m_folders.empty(); }
  // The first folder's copy of the path's file name that exists, else the path unchanged.
  std::string apply(const std::string& path) const;
  // Not used: logs an assertion.
  void validateFromMasterData();

  const std::vector<std::string>& folders() const { return m_folders; }

 private:
  std::vector<std::string> m_folders;
};
