// @file Runs the game library the way the phone's Java side does: load, init, frames.
#pragma once

#include <string>

#include "host/HostOptions.h"

class CCScene;

namespace host {

class HostRunner {
 public:
  explicit HostRunner(HostOptions options) : m_options(std::move(options)) {}
  ~HostRunner();

  // Exit status: 0 after the frames ran, 1 when the library could not be started.
  int run();

 private:
  bool prepareFolders();
  bool loadLibrary();
  void runFrame(long frame);
  void reportSceneChange(long frame);

  HostOptions m_options;
  void* m_library { nullptr };
  unsigned int m_lastSceneId { 0 };
};

// Default writable folder: $XDG_DATA_HOME/game-host, else ~/.local/share/game-host.
std::string defaultDataDir();

}  // namespace host
