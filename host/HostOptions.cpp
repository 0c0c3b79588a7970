// @file Parsing of the desktop host's command line.
#include "host/HostOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "host/HostSettings.h"

namespace host {

namespace {

// Turns the command line into a HostOptions and then lets the settings file fill the gaps.
// parseHostOptions has to run first: applySettings relies on sizeGiven and on empty strings to
// tell what the command line left unset. Both read sizes through parseSize, so --size and
// frame_size accept the same form. A failure travels back as text in `error` beside a nullopt or
// false result, and nothing is printed here. Once frames run, screenshotPath derives the output
// file from the parsed options.
bool parseLong(const char* text, long& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  // strtol reports overflow only through errno and does not reset it on success, so an old value
  // has to be cleared first.
  errno = 0;
  long value = std::strtol(text, &end, 10);
  // The whole text must be the number: "12a" stops at 'a' and is refused. Negatives are refused
  // too, so the -1 that means "until the game ends" comes only from the default. `out` keeps its
  // value on failure.
  if (*end != '\0' || value < 0 || errno != 0) return false;
  out = value;
  return true;
}

// Reads the width up to the 'x', then the height from the character after it: "640x1136" gives 640
// and 1136. The outputs are written only after both numbers pass, so a bad size leaves the old one
// in place.
bool parseSize(const char* text, int& width, int& height) {
  if (!text) return false;
  char* end = nullptr;
  long w = std::strtol(text, &end, 10);
  // `end == text` means that no digits were read, as in "x480".
  if (end == text || (*end != 'x' && *end != 'X')) return false;
  const char* second = end + 1;
  long h = std::strtol(second, &end, 10);
  // No errno check is needed: on overflow strtol returns the largest or smallest long, which these
  // limits refuse before the casts to int.
  if (end == second || *end != '\0' || w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// An empty option counts as unset. When the key is missing too, get answers an empty string and
// the option stays empty.
void fillFromSetting(std::string& option, const HostSettings& settings, const char* key) {
  if (option.empty()) option = settings.get(key);
}

}  // namespace

const char* hostUsage() {
  return "usage: game-host [options]\n"
         "Loads libgame.so, starts it through its entry points and runs frames, drawn offscreen.\n"
         "  --frames N          run N frames, then exit 0 (default: until the game ends)\n"
         "  --size WxH          frame size in pixels (default 640x1136)\n"
         "  --fast              run frames as fast as possible instead of 60 a second, each\n"
         "                      once the background work handed over so far (answers,\n"
         "                      downloads) is done\n"
         "  --touches FILE      touch script: lines '<frame> tap X Y', '<frame> drag X1 Y1 X2 Y2',\n"
         "                      '<frame> longpress X Y [SECONDS]' in design points (origin bottom-left),\n"
         "                      '<frame> link URL' (followed on the shown scene web view),\n"
         "                      '<frame> text TEXT' (closes the open text input with TEXT)\n"
         "  --screenshot FILE   write a PNG of the frame at exit\n"
         "  --screenshot-at N   write it after frame N instead (may be repeated; FILE then gets -N)\n"
         "  --data-dir DIR      writable folder (default: the user's data folder)\n"
         "  --assets DIR        the app's packaged files (databases, layouts, images)\n"
         "  --server URL        game server address (scheme and host)\n"
         "  --settings FILE     key=value lines: the desktop Java side's device facts (uuid, model,\n"
         "                      os_version, gmt_offset, language, network_type, ...) and defaults for\n"
         "                      frame_size, data_dir, assets, server, ca_bundle, font\n"
         "  --help              this text\n"
         "Each Java-side call the host answers is printed as a 'java:' line and appended to\n"
         "java-side.log in the data folder; credentials stay in its secure-store file (mode 0600).\n";
}

std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error) {
  HostOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    // Advances `i` past the value, so it may be called only once per option. It gives nullptr when
    // the option is the last argument, which parseLong and parseSize refuse by themselves.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--fast") {
      options.fast = true;
    } else if (name == "--frames") {
      // 0 is accepted and runs no frames.
      if (!parseLong(value(), options.frames)) error = "--frames needs a number";
    } else if (name == "--screenshot-at") {
      long frame = 0;
      // Frames are counted from 1, so a screenshot asked for at 0 could not match one.
      if (!parseLong(value(), frame) || frame < 1) {
        error = "--screenshot-at needs a frame number (1 or more)";
      } else {
        options.screenshotAt.push_back(frame);
      }
    } else if (name == "--size") {
      if (!parseSize(value(), options.width, options.height)) error = "--size needs WxH";
      // Stops applySettings from replacing this size, even when it equals the default 640x1136.
      options.sizeGiven = true;
    } else if (name == "--touches" || name == "--screenshot" || name == "--data-dir" || name == "--assets" ||
               name == "--server" || name == "--settings") {
      const char* text = value();
      if (!text) {
        error = name + " needs a value";
      } else if (name == "--touches") {
        options.touchesFile = text;
      } else if (name == "--screenshot") {
        options.screenshotFile = text;
      } else if (name == "--data-dir") {
        options.dataDir = text;
      } else if (name == "--assets") {
        options.assetsDir = text;
      } else if (name == "--server") {
        options.serverUrl = text;
      } else {
        // This branch stands for --settings. An option added to the list above needs its own
        // branch before it, or its value ends up here.
        options.settingsFile = text;
      }
    } else {
      error = "unknown option " + name;
    }
    // Checked after each option, so the first error is the one reported. `error` must be empty
    // when the function is called, or the first option already fails.
    if (!error.empty()) return std::nullopt;
  }
  // Tested after the loop so that the two options may come in either order.
  if (!options.screenshotAt.empty() && options.screenshotFile.empty()) {
    error = "--screenshot-at needs --screenshot FILE";
    return std::nullopt;
  }
  return options;
}

bool applySettings(HostOptions& options, const HostSettings& settings, std::string& error) {
  // A frame_size that is present but empty is still parsed, and fails with the message below.
  if (!options.sizeGiven && settings.has("frame_size")) {
    const std::string size = settings.get("frame_size");
    if (!parseSize(size.c_str(), options.width, options.height)) {
      error = "frame_size needs WxH, not \"" + size + "\"";
      return false;
    }
  }
  // A folder still empty after this gets its default in HostRunner::prepareFolders.
  fillFromSetting(options.dataDir, settings, "data_dir");
  fillFromSetting(options.assetsDir, settings, "assets");
  fillFromSetting(options.serverUrl, settings, "server");
  fillFromSetting(options.caBundle, settings, "ca_bundle");
  fillFromSetting(options.fontFile, settings, "font");
  return true;
}

std::string screenshotPath(const HostOptions& options, long frame) {
  const std::string& file = options.screenshotFile;
  // Counts requests, not distinct frames: the same frame asked for twice already gets the numbered
  // name.
  if (options.screenshotAt.size() <= 1) return file;
  const size_t slash = file.rfind('/');
  size_t dot = file.rfind('.');
  // A dot before the last slash belongs to a folder, so the number goes at the end: "out.d/shot"
  // at frame 30 becomes "out.d/shot-30", while "out.d/shot.png" becomes "out.d/shot-30.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = file.size();
  return file.substr(0, dot) + "-" + std::to_string(frame) + file.substr(dot);
}

}  // namespace host
