// @file The development layouts of the PvP result scene, its result list and battle log.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> pvpResultLayouts();

}  // namespace devlayouts
