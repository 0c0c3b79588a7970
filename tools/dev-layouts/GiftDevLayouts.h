// @file The development layouts of the gift box: its two list containers, its cells and the
// load-more row, with their placeholder pictures.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

// Where the gift box's parts sit (design points, each part at its own origin).
struct GiftPoints {
  // The tab container: the tab bar on top, the sort button under it, the list under that.
  static constexpr float kWidth = 270;
  static constexpr float kHeight = 300;
  static constexpr float kTabsY = 285;
  static constexpr float kTabY = 15;
  static constexpr float kTabFirstX = 45, kTabSecondX = 135, kTabThirdX = 225;
  static constexpr float kSortX = 200, kSortY = 255;
  static constexpr float kListHeight = 250;
  // The gift cell (270 x 110) and its open button; the received cell (270 x 60) and its button.
  static constexpr float kCellWidth = 270, kCellHeight = 110;
  static constexpr float kOpenX = 225, kOpenY = 30;
  static constexpr float kReceiveHeight = 60;
  static constexpr float kGoX = 225, kGoY = 30;
  static constexpr int kOpenTag = 10;
  static constexpr int kGoTag = 11;
};

// The tab bar, both containers, both cells, the load-more row, the sort picker under its popup
// name, and the two notices that follow an opening (released episodes, mini-character medals).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> giftLayouts();
// The pictures of the gifts the stand-in's replies hold.
const std::vector<PlaceholderImage>& giftImages();

}  // namespace devlayouts
