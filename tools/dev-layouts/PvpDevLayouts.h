// @file The development layouts of the PvP top (its page and the parts it stacks) and of the
// opponent choice (its rows).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the PvP top's and the opponent choice's parts sit (design points).
struct PvpTopPoints {
  static constexpr float kScrollY = 60, kScrollHeight = 330;
  static constexpr float kStripHeight = 90, kBattleX = 220, kBattleY = 45;
  static constexpr float kPanelHeight = 70;
  static constexpr float kContainerY = 60, kContainerHeight = 330;
  static constexpr float kCellPickX = 250, kCellPickY = 50;
  // The opponent choice's party button.
  static constexpr float kDeckButtonX = 280, kDeckButtonY = 410;
};

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> pvpLayouts();

}  // namespace devlayouts
