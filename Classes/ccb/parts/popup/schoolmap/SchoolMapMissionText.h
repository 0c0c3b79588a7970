// @file The texts of the school-map mission cells: condition texts with their "%s" placeholders
// filled from a comma-separated values text.
#pragma once

#include <string>

class SchoolMapMissionText {
 public:
  // Each "%s" of `text`, left to right, takes the next of the comma-separated `values`; the
  // search for the next placeholder goes on after the inserted value. False when the values ran
  // out: `out` is filled up to there and keeps the remaining placeholders.
  static bool fillPlaceholders(const std::string& text, const std::string& values, std::string* out);
};
