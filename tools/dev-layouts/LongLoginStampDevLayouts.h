// @file The development layouts of the long-login info parts: the reward-list row, the next-day panel and the featured card panel.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the parts' nodes sit, in design points.
struct LongLoginStampPoints {
  static constexpr float kCellWidth = 300, kEdgeHeight = 10, kBodyHeight = 90;
  static constexpr float kIconViewWidth = 300;
  static constexpr float kNextText1Y = 60, kNextText2Y = 40, kNextText3Y = 20;
};

// "CCBPartsLongLoginStampCell.ccbi" (the top, body and bottom variants; the body's inner view
// with its stretchable background, title, received mark, icon holder and text) and
// "CCBPartsLongLoginStampNext.ccbi" (title, the reward cell and three text lines) and
// "CCBPartsLongLoginStampPickup.ccbi" (the attribute belt, the card view and the card's labels).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> longLoginStampLayouts();

}  // namespace devlayouts
