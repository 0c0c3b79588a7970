// @file Writes a sprite sheet (its picture and its frame list) for tests of sheet characters.
#pragma once

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace testsupport {

// One frame of a sheet: "<sheet>_<suffix>.png" (or `name` when given) at (x, y), w × h points,
// with its offset text.
struct SheetFrame {
  std::string suffix;
  int x { 0 };
  int y { 0 };
  int w { 0 };
  int h { 0 };
  std::string offset { "{0,0}" };
  std::string name {};
};

// Writes "<sheet>.png" (256 × 256, one grey) and "<sheet>.plist" listing the frames into `dir`.
// False (with a test failure) when the picture cannot be written.
bool writeSpriteSheet(const TempDir& dir, const std::string& sheet, const std::vector<SheetFrame>& frames);

}  // namespace testsupport
