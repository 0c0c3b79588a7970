// @file The desktop host's command-line options.
#pragma once

#include <optional>
#include <string>

namespace host {

struct HostOptions {
  long frames { -1 };           // frames to run; -1 runs until the game ends
  int width { 640 };            // frame size in pixels
  int height { 1136 };
  bool fast { false };          // as fast as possible instead of 60 frames a second
  std::string touchesFile;      // touch script
  std::string screenshotFile;   // PNG written at exit, or at `screenshotAt`
  long screenshotAt { -1 };
  std::string dataDir;          // writable folder
  std::string assetsDir;        // the app's packaged files
  std::string serverUrl;        // game server address
  std::string settingsFile;     // desktop Java side's device facts
  bool help { false };
};

// Parses argv; a malformed option gives nullopt and an explanation in `error`.
std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error);

const char* hostUsage();

}  // namespace host
