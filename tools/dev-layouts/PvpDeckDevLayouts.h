// @file The development layouts of the PvP party screen (2200): the screen, its paged deck list, the deck page, the group parts, the three-card board, the deck tiles, the footer's two buttons, and the back picker (2201).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the party screen's parts sit (design points).
struct PvpDeckFormPoints {
  static constexpr float kListY = 44, kHeaderY = 434;
  // The help, party help and skill-list buttons, in the top strip right of the title.
  static constexpr float kHelpY = 470, kHelpSkillX = 230, kHelpPartyX = 265;
  static constexpr float kPageWidth = 320, kPageHeight = 388;
  static constexpr float kFrontGroupY = 110, kBackGroupY = 30;
  static constexpr float kTile = 50, kTileStep = 62;
  static constexpr float kNameBackgroundWidth = 200;
  static constexpr float kSortX = 260, kSortY = 360, kSwitchX = 200;
  static constexpr float kPickerTableY = 44, kPickerTableHeight = 340;
  // The vertical scroll view over the pages, the skill section and the bottom button row; with
  // the 64 points a tall screen adds it ends under the raised header.
  static constexpr float kScrollY = 44, kScrollHeight = 358;
  static constexpr float kPageDotsHeight = 16, kButtonRowHeight = 40, kButtonRowY = 20;
  static constexpr float kSkillCellWidth = 265;
};

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> pvpDeckLayouts();

}  // namespace devlayouts
