// @file The development layouts of the guild's member screens: the player cell of the member
// search result and the invitation lists.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the members sit (design points, each part at the origin).
struct GuildMemberPoints {
  // The player cell's button row; the reject button stands left of the confirm button.
  static constexpr float kStatusButtonX = 160, kStatusButtonY = 63;
  static constexpr float kStatusRejectX = -55;
  static constexpr float kStatusButtonWidth = 90, kStatusButtonHeight = 30;
};

testsupport::LayoutNode guildMemberStatusCell();

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> guildMemberLayouts();

}  // namespace devlayouts
