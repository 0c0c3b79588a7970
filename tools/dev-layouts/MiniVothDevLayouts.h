// @file The development layouts of the mini room.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the item setting panel puts its parts (design points of the panel).
struct VothItemSettingPoints {
  static constexpr float kHeaderY = 400;
  static constexpr float kStatusY = 305;
  static constexpr float kTabsY = 270;
  static constexpr float kTabContainerX = 10, kTabContainerY = 265;  // the main cell's top left
  static constexpr float kButtonsY = 40;
  static constexpr float kThumbSize = 58;
  static constexpr float kDeckMenuX = 250, kDeckMenuY = -20;  // in the sub page, under its top
};

// The room scene "CCBSceneVothRoom" (the scroll view holding the room, the school-map header and
// footer, the panel host, the room letters, the tutorial and scroll-picker nodes, the like
// button) and the parts it reads: the room "CCBPartsRoom" (floor 480 × 480, two walls and the
// decoration nodes), the interior holders, the room letters and the greeting overlay, over
// placeholder colours; the item setting panel "CCBPartsVothItemSetting" (status, tabs, tab
// container, cancel and save buttons) with its main cell, slot popup cell, sub page, character
// status and item thumbnail; and the walking mini character "CCBPartsVothMove" with its
// character, its pose and the idle and walk poses it reads by direction, as coloured figures.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> miniVothLayouts();

}  // namespace devlayouts
