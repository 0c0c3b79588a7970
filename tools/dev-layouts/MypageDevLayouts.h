// @file The development layouts of the home screen, its card slide and card panel, the mission detail panel and the first-mission guide.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

// Where the parts sit (design points, the part at the origin).
struct MypagePoints {
  // "CCBPartsMypageCardContainer": the buttons of tags 100 to 500 in a row in the down node.
  static constexpr float kCardButtonsY = 120;
  static constexpr float kCardButtonFirstX = 40;
  static constexpr float kCardButtonStep = 60;
  static constexpr float kCardButtonSize = 44;
  // "CCBPartsContainerMissionDetail": 270 x 200, the gauge 100 points wide.
  static constexpr float kDetailWidth = 270;
  static constexpr float kDetailHeight = 200;
  static constexpr float kGaugeWidth = 100;
  static constexpr float kGaugeX = 100;
  static constexpr float kRateX = 220;
  static constexpr float kConditionX = 70;
  static constexpr float kAgainX = 200;
  static constexpr float kButtonsY = 20;
};

// The home scene, the card slide, the card panel, the mission detail panel, its two frame
// images, the school-map guide panel of the extension popup and the first-mission guide.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> mypageLayouts();
// The pictures those parts name.
const std::vector<PlaceholderImage>& mypageImages();

}  // namespace devlayouts
