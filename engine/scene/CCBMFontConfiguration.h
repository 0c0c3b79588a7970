// @file A bitmap font's description read from its ".fnt" text file, cached per file.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

// One character of the font: where it sits on the page image (in pixels) and how it is placed.
struct ccBMFontDef {
  unsigned int charID { 0 };
  CCRect rect;
  short xOffset { 0 };
  short yOffset { 0 };
  short xAdvance { 0 };
};

struct ccBMFontPadding {
  int left { 0 };
  int top { 0 };
  int right { 0 };
  int bottom { 0 };
};

// Reads the text form of the format: "info" (padding), "common" (lineHeight, base),
// "page" (the image, relative to the .fnt file), "char" and "kerning" lines. Lines of other
// kinds, and unknown keys, are skipped. Only page 0 is used.
class CCBMFontConfiguration : public CCObject {
 public:
  // Autoreleased; null (with one logged error) when the file is missing or describes no page.
  static CCBMFontConfiguration* create(const char* fntFile);
  bool initWithFNTfile(const char* fntFile);
  // Parses the text of a file; `fntPath` locates the page image.
  bool initWithText(const std::string& text, const std::string& fntPath);

  // The character's definition, or null when the font lacks it.
  const ccBMFontDef* fontDefForCharacter(unsigned int character) const;
  // Extra advance between two characters (0 when the pair has none).
  int kerningAmountForFirst(unsigned int first, unsigned int second) const;
  std::set<unsigned int>* getCharacterSet() { return &m_characterSet; }

  int getCommonHeight() const { return m_nCommonHeight; }
  int getBase() const { return m_nBase; }
  const ccBMFontPadding& getPadding() const { return m_tPadding; }
  // Full path of the page image.
  const std::string& getAtlasName() const { return m_sAtlasName; }
  const std::string& getFntFile() const { return m_sFntFile; }

 private:
  void parseLine(const std::string& line);
  void parseCharacter(const std::map<std::string, std::string>& fields);
  void parseKerning(const std::map<std::string, std::string>& fields);
  void parsePage(const std::map<std::string, std::string>& fields);

  std::unordered_map<unsigned int, ccBMFontDef> m_fontDefs;
  std::unordered_map<uint64_t, int> m_kernings;
  std::set<unsigned int> m_characterSet;
  int m_nCommonHeight { 0 };
  int m_nBase { 0 };
  ccBMFontPadding m_tPadding;
  std::string m_sAtlasName;
  std::string m_sFntFile;
};

// The configuration of a file, read once and kept until FNTConfigRemoveCache; null when the
// file can't be read (nothing is kept then, so a file that appears later is read).
CCBMFontConfiguration* FNTConfigLoadFile(const char* fntFile);
void FNTConfigRemoveCache();
