// @file The development layouts of the quest parts: the count-down label and badges, the area change buttons, the banner strip and the quest cells.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> questLayouts();

}  // namespace devlayouts
