// @file The development layouts of the invitation panel.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the invitation panel's parts sit (design points, the panel at its own origin).
struct FriendInvitePoints {
  static constexpr float kWidth = 280, kHeight = 80;
  static constexpr float kTitleX = 140, kTitleY = 60;
  static constexpr float kCountX = 140, kCountY = 35;
  static constexpr float kListX = 70, kListY = 0;
};

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> couponLayouts();

}  // namespace devlayouts
