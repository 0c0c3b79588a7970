// @file The development layouts of the card parts: the detail page, the compact detail and the skill row.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the card parts' lock and close-up buttons sit inside their part.
struct CardPoints {
  static constexpr float kWidth = 300, kHeight = 440;
  static constexpr float kProtectX = 270, kProtectY = 400;
  static constexpr float kCloseUpX = 60, kCloseUpY = 400;
  static constexpr float kSupportLevelX = 250, kSupportLevelY = 120;
};

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> cardLayouts();

}  // namespace devlayouts
