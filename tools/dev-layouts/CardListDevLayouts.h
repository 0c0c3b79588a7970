// @file The development layouts of the card-list parts: the material row, the card menu, the
// bond-up popup and its number, the two card grids and the strengthening screens' parts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> cardListLayouts();

}  // namespace devlayouts
