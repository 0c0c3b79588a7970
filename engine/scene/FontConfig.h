// @file Which font file a label's font name is drawn with.
#pragma once

#include <map>
#include <string>

namespace engine {

// Labels name fonts the way the phone does ("Helvetica-Bold", "GillSans-Bold", a bundled
// ".ttf"). Here every name resolves to a file: a registered name to its file, a name that is
// itself an existing .ttf/.otf file to that file, anything else to the configured default font.
class FontConfig {
 public:
  // The font used for every name without a file of its own; starts as the build's default.
  static void setDefaultFontFile(const std::string& path);
  static const std::string& getDefaultFontFile();
  // Gives a font name a file of its own.
  static void setFontFileForName(const std::string& name, const std::string& path);
  // The file to draw the named font with.
  static std::string fontFileForName(const std::string& name);
  // Back to the build's default font and no registered names (for tests).
  static void reset();

 private:
  struct State {
    std::string defaultFontFile;
    std::map<std::string, std::string> files;
  };
  static State& state();
};

}  // namespace engine
