// @file The development layouts of the home menu's parts and of the announcements screen, with their placeholder pictures.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

// Where the menu panel's parts sit in "CCBPartsMypageMenuContainer" (design points, the panel at
// the origin), and the sizes the parts have.
struct HomeMenuPoints {
  static constexpr float kNewsIconX = 290;
  static constexpr float kInfoIconX = 240;
  static constexpr float kIconY = 440;
  static constexpr float kEventScrollX = 8;
  static constexpr float kEventScrollY = 380;
  static constexpr float kRaidNodeX = 40;
  static constexpr float kRaidNodeY = 320;
  static constexpr float kDailyX = 40;
  static constexpr float kMinivothX = 280;
  static constexpr float kSideButtonsY = 220;
  static constexpr float kFooterScrollY = 50;
  static constexpr float kFooterWidth = 320;
  static constexpr float kFooterHeight = 130;
  static constexpr float kButtonSize = 44;
  // "CCBSceneNoticeTop": the web-view container and the close button.
  static constexpr float kWebViewX = 10;
  static constexpr float kWebViewY = 40;
  static constexpr float kWebViewWidth = 300;
  static constexpr float kWebViewHeight = 370;
  static constexpr float kCloseX = 290;
  static constexpr float kCloseY = 450;
};

// The menu panel, its notice icon, event strip, feature carousel with the pager and the feature
// button, the daily mission and mini-room buttons, the election badge, the mission complete
// panel, the what's-new row and "CCBSceneNoticeTop".
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> homeMenuLayouts();
// The pictures those parts and the development banners name.
const std::vector<PlaceholderImage>& homeMenuImages();

}  // namespace devlayouts
