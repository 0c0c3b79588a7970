// @file Which font file a label's font name is drawn with.
#include "engine/scene/FontConfig.h"

#include <sys/stat.h>

#include <cctype>

namespace engine {

namespace {

#ifdef GAME_DEFAULT_FONT
// Resolves font names to file paths through one table shared by the whole process, without
// locking. Registered names win over names that are font files themselves, and the default font
// catches the rest.
constexpr const char* kBuildDefaultFont = GAME_DEFAULT_FONT;
#else
constexpr const char* kBuildDefaultFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
#endif

bool hasFontExtension(const std::string& name) {
  // Shorter names would make size() - 4 wrap around and substr throw.
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  // Case is ignored, so "Title.TTF" counts; the unsigned char cast keeps tolower defined for
  // non-ASCII bytes.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

FontConfig::State& FontConfig::state() {
  static State current { kBuildDefaultFont, {} };
  return current;
}

void FontConfig::setDefaultFontFile(const std::string& path) {
  state().defaultFontFile = path;
}

const std::string& FontConfig::getDefaultFontFile() {
  return state().defaultFontFile;
}

void FontConfig::setFontFileForName(const std::string& name, const std::string& path) {
  state().files[name] = path;
}

std::string FontConfig::fontFileForName(const std::string& name) {
  const State& current = state();
  auto found = current.files.find(name);
  if (found != current.files.end()) return found->second;
  // The extension is tested first, so ordinary font names cost no file system call.
  if (hasFontExtension(name) && isRegularFile(name)) return name;
  return current.defaultFontFile;
}

void FontConfig::reset() {
  state() = State { kBuildDefaultFont, {} };
}

}  // namespace engine
