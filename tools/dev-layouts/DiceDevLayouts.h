// @file The development layouts of the dice event's screens.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the dice layouts put their nodes.
struct DicePoints {
  static constexpr float kWebViewY = 60;
  static constexpr float kWebViewHeight = 320;
  static constexpr float kInnerHeaderY = 400;
  static constexpr float kLevelUpY = 100;  // the raise level-up's level lines over its card line
  static constexpr float kAllocateCellHeight = 40;
  static constexpr float kMinusX = 180;
  static constexpr float kPlusX = 290;
  static constexpr float kParameterButtonsHeight = 50;  // the parameter block's button row
  static constexpr float kAutoX = 45, kResetX = 125, kDecisionX = 205, kMapX = 280;
  static constexpr float kRaiseHeaderHeight = 90;
  static constexpr float kRaiseListY = 50;  // the raise card screen's list
  static constexpr float kRaiseListHeight = 340;
  static constexpr float kStoryCellHeight = 50;
};

// "CCBSceneDiceEventTop" (the web-view frame and the inner header), the popup contents
// "CCBPartsDiceContainerRaiseLevelUp" and "CCBPartsDiceContainerCardGetNotice" (their labels), and
// "CCBPartsDiceContainerMenu" (buttons tagged 26003, 26001, 26002 and -1 for the help page), and
// the raise screen's row "CCBPartsRaiseAllocateCell" (its views, labels, badge, minus and plus)
// and cell "CCBPartsRaiseCell" (a single view of one row, a double view of two, the lock), and
// the confirmation line "CCBPartsRaiseConfirmCell" (its number and text views) and the
// confirmation "CCBPartsDiceContainerRaiseConfirm" (points, backgrounds, the lines' node), and
// the point belt "CCBPartsRaisePointBelt" (free and allocated points) and the help banner
// "CCBPartsRaiseVuduzirHelp" (one button), and the parameter block "CCBPartsRaiseParameters"
// (background, six cells, the button row) and the card header "CCBPartsRaiseHeader" (picture,
// name, rarity, gauge, level), and the raise card scene "CCBSceneDiceRaiseCard" (list, pinned
// belt, inner header), and the story list scene "CCBSceneDiceEventStory" with its balloon
// "CCBPartsDiceEventStoryBaloon", novel cell "CCBPartsDiceEventStoryCell" and student list
// "CCBPartsDiceEventStoryCharaList"; then the board screen's layouts (DiceGameDevLayouts.h) and
// its die animation, challenge panels and banners (DiceAnimationDevLayouts.h).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> diceLayouts();

}  // namespace devlayouts
