// @file The development layouts of the footer's menu popups, the settings screen with its
// panels, and the item list screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the menus' parts sit (design points).
struct MenuPoints {
  static constexpr float kScrollY = 48, kScrollHeight = 384;
  // The entries of a container: three to a row from the top, each row this tall.
  static constexpr float kColumn0X = 60, kColumnStep = 100, kRowHeight = 50, kButtonWidth = 90, kButtonHeight = 40;
  static constexpr float kStudentHeight = 344, kStudentTallHeight = 400;
  static constexpr float kEtcHeight = 380, kEnjoyHeight = 40, kBannerWidth = 280, kBannerHeight = 60;
};

// Where the settings screen's parts sit: the bars' level buttons, the switches and buttons of
// the basic panel (from its origin), and the push panel's switches.
struct SettingPoints {
  static constexpr float kPanelHeight = 420, kScrollY = 48, kScrollHeight = 330;
  static constexpr float kLevel0X = 60, kLevelStep = 40;
  static constexpr float kBgmY = 380, kSeY = 330, kVoiceY = 280;
  static constexpr float kOnX = 180, kOffX = 260;
  static constexpr float kNaviY = 230, kNameY = 180, kMinivothY = 130, kPvpY = 80, kDownloadY = 30;
  static constexpr float kPushY = 380, kPushStep = 45;
  static constexpr float kTabsY = 395;
};

// Every layout of the menus, the settings screen and the item list, by file name.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> menuLayouts();

}  // namespace devlayouts
