// @file The development layouts of the dice event's board screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

// Where the board screen puts its parts.
struct DiceGamePoints {
  static constexpr float kBoardY = 60;        // the scroll view of the board, above the footer
  static constexpr float kBoardHeight = 340;
  static constexpr float kHeaderY = 400;
  static constexpr float kItemSize = 100;     // each dice item's gesture layer
  static constexpr float kNormalItemX = 10;   // the dice items along the footer, left to right
  static constexpr float kListItemX = 110;
  static constexpr float kFreeItemX = 210;
  static constexpr float kItemY = 0;
  // In the special-dice item: the carousel (its centre die at the item's middle) and the arrows.
  static constexpr float kCarouselX = -25, kCarouselY = -25;
  static constexpr float kLeftArrowX = 10, kRightArrowX = 90, kArrowY = 50;
  static constexpr float kArrowWidth = 20, kArrowHeight = 30;
  static constexpr float kArrowSeconds = 0.3f;  // the carousel's "right" and "left" timelines
};

// The board screen "CCBSceneDiceGame" (scroll view with the board "CCBPartsDiceBackground" as
// its container, header, the three dice items, the holders of the die, challenge, result, novel,
// fever and message parts, and the hidden full-screen skip button), and its parts: the square
// "CCBPartsDiceMass", the piece "CCBPartsDiceComa" with its counter and emotion, the header
// "CCBPartsDiceHeader", the dice items "CCBPartsDiceItemNormal", "CCBPartsDiceItemAllScroll" (with
// its carousel "CCBPartsRotationView" of three "CCBPartsDiceItem" and its arrows) and
// "CCBPartsDiceItemFree", the special road "CCBPartsDiceSpecialRoad", the start and goal banner
// "CCBPartsDiceMoji", the message "CCBPartsDiceMessage", and the novel square "CCBPartsDiceNovel"
// with its answers "CCBPartsDiceNovelChoices", "CCBPartsDiceNovelChoice" and its stamp
// "CCBPartsDiceMojiNovel". The die animation, challenge panels and banners are in
// DiceAnimationDevLayouts.h.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> diceGameLayouts();

// The development map's background tiles "dice_tile_<column>_<row>.jpg", three by three
// (200 points each on the desktop's double-density screen), and the placeholder art of the board.
const std::vector<PlaceholderImage>& diceGameImages();

}  // namespace devlayouts
