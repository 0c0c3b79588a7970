// @file Test fixture of the data layer: a private temporary folder for both database files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/CCLog.h"

namespace datatest {

// Points the database settings at a fresh temporary folder, and on tear-down drops every data
// singleton, deletes the folder and restores the settings, so tests share nothing.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::string& folder() const { return m_folder; }
  // Runs statements on the master database and expects them to succeed.
  void masterExec(const std::string& sql);
  // Number of logged assertion lines containing `text`.
  size_t assertionsContaining(const std::string& text) const;

 private:
  std::string m_folder;
};

// Makes a temporary folder and answers its path (ending in "/").
std::string makeTemporaryFolder();
void removeFolder(const std::string& folder);

}  // namespace datatest
