// @file The development layouts of the board parts: the board list and its input bar.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> communityLayouts();

}  // namespace devlayouts
