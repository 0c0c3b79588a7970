// @file The development layouts of the wish quest's stage, footer, message window, treasure
// chance and roulette.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the wish quest layouts put their nodes.
struct WishQuestPoints {
  // The development server's wish event.
  static constexpr int kEventId = 601;
  static constexpr int kCharacterId = 1;
  static constexpr float kTapButtonX = 160;
  static constexpr float kTapButtonY = 200;
  static constexpr float kFooterHeight = 60;
  static constexpr float kChestY = 220;
  static constexpr float kChestSpacing = 50;
  static constexpr float kWheelButtonX = 160;
  static constexpr float kWheelButtonY = 90;
  static constexpr float kCancelX = 290;
  static constexpr float kCancelY = 440;
  static constexpr int kMaxChests = 6;
  static constexpr float kHeaderY = 364;
  static constexpr float kEndMsgDelay = 0.3f;
};

// The quest scene "CCBSceneWishQuest" and its fever effect; "CCBPartsWishQuest" with its nodes, the event's background "CCBPartsWishQuestBG601" (front
// door, door, item effect) and character "CCBPartsWishQuestCharacter601", the doors, the tap
// button, the footer, the message window; the treasure chance "CCBPartsWishTreasureHunt" with
// its footer, banner (tags 999, 1, 2, 3 and button 9999), chest and chest layouts
// "CCBPartsWishTreasurePosition1" to "6"; the roulette wheel, its screen, title and next-spin
// container.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> wishQuestLayouts();

}  // namespace devlayouts
