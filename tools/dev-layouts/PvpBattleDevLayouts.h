// @file The development layouts of the battle playback (scene 6008) and of the field's parts:
// card slots with their counters and badges, statuses, cut-ins, the skill plate, the result
// logos and the skip button, each with the timelines the playback waits for.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

// Where the playback's parts sit in its layout (design points, origin bottom left).
struct PvpBattlePoints {
  // How far the running scene raises the layout on a screen 544 points high (the host's and the
  // tests'), centring it.
  static constexpr float kSceneRaise = 32;
  static constexpr float kSlotX = 8, kSlotStep = 62, kPlayerSlotY = 110, kEnemySlotY = 290;
  static constexpr float kSlotWidth = 58, kSlotHeight = 70;
  static constexpr float kSkipX = 275, kSkipY = 30, kSkipWidth = 70, kSkipHeight = 32;
  // Length of the scene's opening timeline, in seconds: long enough for a tap to shorten it.
  static constexpr float kOpeningSeconds = 3.0f;
  // Length of every other timeline of the playback's layouts.
  static constexpr float kStepSeconds = 0.2f;
};

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> pvpBattleLayouts();
// The slot's card, gauge and arrow pictures.
const std::vector<PlaceholderImage>& pvpBattleImages();

}  // namespace devlayouts
