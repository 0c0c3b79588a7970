// @file Shortest round-trip decimal texts of numbers.
#include "engine/base/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

// Tries rising precisions until the text parses back to the same value: 0.1 stops at one digit.
// Seventeen significant digits are enough for every finite double, so the last try succeeds.
std::string shortestText(double value) {
  char text[40];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof(text), "%.*g", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string shortestText(float value) {
  char text[40];
  // Nine digits are enough for every finite float.
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(text, sizeof(text), "%.*g", precision, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace engine
