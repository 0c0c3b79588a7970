// @file The development layouts of the quest parts: the count-down label and badges, the area change buttons, the banner strip, the quest cells, the avatar, the boss figure and its win/lose panel.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// The tag of the avatar's effect node, under its "ccbAvatarNode".
constexpr int kAvatarEffectTag = 10;
// The development boss figure's layout, and the tags of its effect and its raid pieces.
constexpr const char* kDevBossLayout = "CCBPartsQuestBossDev";
constexpr int kBossEffectTag = 20;
constexpr int kBossPiecesTag = 21;

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> questLayouts();

}  // namespace devlayouts
