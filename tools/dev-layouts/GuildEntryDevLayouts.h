// @file The development layouts of the screens of a player looking for a guild: the entrance
// with its scroll content, the creation form and its summary, the guidance office, the search
// form, the search list with its guild cell, the settings form and the guild board.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the members sit (design points, each part at the origin).
struct GuildEntryPoints {
  // The entrance's content (320 x kContentHeight); the blocks stand above the banner's place.
  static constexpr float kContentHeight = 400;
  static constexpr float kBlockY = 200;
  // The entrance's buttons, by member, in the content.
  static constexpr float kSearchY = 330, kHelpY = 290, kCreateY = 230, kQuestY = 230;
  // The guidance office's nine buttons, tags 1 to 9, 36 points apart from kGuidanceTopY down.
  static constexpr float kGuidanceTopY = 380;
  static constexpr float kGuidanceStep = 36;
  // The creation and settings forms, from the top down.
  static constexpr float kNameBarY = 350, kPolicyY = 310, kCommentBarY = 250, kApprovalY = 210, kSaveY = 150;
  static constexpr float kDeleteY = 100;
};

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> guildEntryLayouts();

}  // namespace devlayouts
