// @file The desktop host's command-line options.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

class HostSettings;

struct HostOptions {
  long frames { -1 };           // frames to run; -1 runs until the game ends
  int width { 640 };            // frame size in pixels
  int height { 1136 };
  bool sizeGiven { false };     // whether --size was given (else the settings may set it)
  bool fast { false };          // as fast as possible instead of 60 frames a second
  std::string touchesFile;      // touch script
  std::string screenshotFile;   // PNG written at exit, or after each frame of `screenshotAt`
  std::vector<long> screenshotAt;
  std::string dataDir;          // writable folder
  std::string assetsDir;        // the app's packaged files
  std::string serverUrl;        // game server address
  std::string caBundle;         // certificate bundle for the server (settings only)
  std::string fontFile;         // default font of labels (settings only)
  std::string settingsFile;     // desktop Java side's device facts
  bool help { false };
};

// Parses argv; a malformed option gives nullopt and an explanation in `error`.
std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error);

// Fills what the command line left unset from the settings file: "frame_size" (WxH),
// "data_dir", "assets", "server", "ca_bundle", "font". False, with `error`, for a bad size.
bool applySettings(HostOptions& options, const HostSettings& settings, std::string& error);

// The file a screenshot after `frame` goes to: the file itself when one frame is asked for,
// else the file with "-<frame>" before its extension.
std::string screenshotPath(const HostOptions& options, long frame);

const char* hostUsage();

}  // namespace host
