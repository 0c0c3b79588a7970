// @file Runs the game library the way the phone's Java side does: load, init, frames, touches, screenshots.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "host/DesktopJavaSide.h"
#include "host/GameLibrary.h"
#include "host/HostDisplay.h"
#include "host/HostOptions.h"
#include "host/HostSettings.h"
#include "host/TouchPlayer.h"

class CCScene;

namespace host {

class HostRunner {
 public:
  explicit HostRunner(HostOptions options) : m_options(std::move(options)) {}
  ~HostRunner();

  // Exit status: 0 after the frames ran (and the screenshots were written), 1 when the
  // library could not be started or a screenshot not written, 2 for a bad settings file or
  // touch script.
  int run();

 private:
  int prepare();
  bool prepareFolders();
  bool startLibrary();
  void runFrame(long frame);
  void afterFrame(long frame);
  // Sleeps until the next frame's deadline, `interval` seconds after the last one's.
  // The script's links due at the frame, followed on the scene web view.
  void followLinks(long frame);
  void waitForNextFrame(double interval);
  void waitForBackgroundWork(long frame);
  bool gameEnded(long frame) const;
  void reportSceneChange(long frame);
  bool writeScreenshot(const std::string& path);

  HostOptions m_options;
  HostSettings m_settings;
  std::unique_ptr<DesktopJavaSide> m_javaSide;
  std::unique_ptr<TouchPlayer> m_touches;
  std::optional<TouchScript> m_script;
  HostDisplay m_display;
  GameLibrary m_library;
  unsigned int m_lastSceneId { 0 };
  bool m_screenshotFailed { false };
  // When the frame being run should have started; set by the first paced frame.
  std::optional<std::chrono::steady_clock::time_point> m_frameDeadline;
};

// Default writable folder: $XDG_DATA_HOME/game-host, else ~/.local/share/game-host.
std::string defaultDataDir();

}  // namespace host
