// @file Points, sizes and rectangles written as text in sheet files: "{x,y}", "{w,h}", "{{x,y},{w,h}}".
#pragma once

#include <string>

#include "engine/base/CCGeometry.h"

namespace engine {

// Each answers false (and leaves `out` alone) unless the text holds exactly the numbers of its
// shape inside the braces; spaces are allowed anywhere.
class GeometryStrings {
 public:
  static bool parsePoint(const std::string& text, CCPoint& out);
  static bool parseSize(const std::string& text, CCSize& out);
  static bool parseRect(const std::string& text, CCRect& out);
};

}  // namespace engine
