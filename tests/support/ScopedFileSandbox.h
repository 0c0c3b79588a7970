// @file Points the file utilities and the user-defaults store at temporary folders for one test.
#pragma once

#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

// On creation and at the end: the file utilities and the user-defaults store are reset.
// While it lives: the writable path is a fresh folder, the resource root (the packaged
// "assets") is another, and no search paths or resolution folders are set.
class ScopedFileSandbox {
 public:
  ScopedFileSandbox();
  ~ScopedFileSandbox();
  ScopedFileSandbox(const ScopedFileSandbox&) = delete;
  ScopedFileSandbox& operator=(const ScopedFileSandbox&) = delete;

  const TempDir& writable() const { return m_writable; }
  const TempDir& bundle() const { return m_bundle; }
  const std::string& writablePath() const { return m_writable.path(); }
  const std::string& bundlePath() const { return m_bundle.path(); }

  // Drops the user-defaults instance (writing it first), as a restart of the app would.
  void restartUserDefaults() const;

 private:
  static void resetSingletons();

  TempDir m_writable { "game-writable" };
  TempDir m_bundle { "game-bundle" };
};

}  // namespace testsupport
