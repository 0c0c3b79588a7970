// @file The development layouts of the election: its top and detail scenes, the podium and its pieces, the list rows, the voters' list and the popups' panels.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the election's parts sit (design points, each part at its own origin).
struct ElectionPoints {
  static constexpr float kScrollY = 50, kScrollHeight = 330;
  static constexpr float kPodiumWidth = 320, kPodiumHeight = 260;
  static constexpr float kPlateY = 40;
  static constexpr float kCentreX = 160, kLeftX = 60, kRightX = 260;
  static constexpr float kCellWidth = 320, kCellHeight = 75;
  static constexpr float kHeartX = 280, kHeartY = 37;
  static constexpr float kTwitterX = 280, kTwitterY = 230;
  static constexpr float kDetailPodiumY = 120;
};

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> electionLayouts();

}  // namespace devlayouts
