// @file The development layouts of the quest parts: the count-down label and badges, the area change buttons, the banner strip, the quest cells and the avatar.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// The tag of the avatar's effect node, under its "ccbAvatarNode".
constexpr int kAvatarEffectTag = 10;

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> questLayouts();

}  // namespace devlayouts
