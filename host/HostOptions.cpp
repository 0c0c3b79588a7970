// @file Parsing of the desktop host's command line.
#include "host/HostOptions.h"

#include <cstdlib>
#include <cstring>

namespace host {

namespace {

bool parseLong(const char* text, long& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 0) return false;
  out = value;
  return true;
}

bool parseSize(const char* text, int& width, int& height) {
  if (!text) return false;
  char* end = nullptr;
  long w = std::strtol(text, &end, 10);
  if (*end != 'x' && *end != 'X') return false;
  long h = std::strtol(end + 1, &end, 10);
  if (*end != '\0' || w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

const char* hostUsage() {
  return "usage: game-host [options]\n"
         "Loads libgame.so, starts it through its entry points and runs frames.\n"
         "  --frames N          run N frames, then exit 0 (default: until the game ends)\n"
         "  --size WxH          frame size in pixels (default 640x1136)\n"
         "  --fast              run frames as fast as possible instead of 60 a second\n"
         "  --touches FILE      touch script: lines '<frame> tap X Y', '<frame> drag X1 Y1 X2 Y2',\n"
         "                      '<frame> longpress X Y [SECONDS]' in design points\n"
         "  --screenshot FILE   write a PNG of the frame at exit\n"
         "  --screenshot-at N   write it after frame N instead\n"
         "  --data-dir DIR      writable folder (default: the user's data folder)\n"
         "  --assets DIR        the app's packaged files (databases, layouts, images)\n"
         "  --server URL        game server address\n"
         "  --settings FILE     device facts of the desktop Java side (key=value lines)\n"
         "  --help              this text\n";
}

std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error) {
  HostOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--fast") {
      options.fast = true;
    } else if (name == "--frames") {
      if (!parseLong(value(), options.frames)) error = "--frames needs a number";
    } else if (name == "--screenshot-at") {
      if (!parseLong(value(), options.screenshotAt)) error = "--screenshot-at needs a frame number";
    } else if (name == "--size") {
      if (!parseSize(value(), options.width, options.height)) error = "--size needs WxH";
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
        options.settingsFile = text;
      }
    } else {
      error = "unknown option " + name;
    }
    if (!error.empty()) return std::nullopt;
  }
  return options;
}

}  // namespace host
