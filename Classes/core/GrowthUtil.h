// @file Texts of the card growth patterns.
#pragma once

#include <string>

struct MCard;

class GrowthUtil {
 public:
  // 1 "早熟", 2 "普通", 3 "晩成"; another pattern logs an assertion and gives "".
  static std::string getGrowthPatternString(int pattern);
  static std::string getGrowthPatternString(const MCard& card);
};
