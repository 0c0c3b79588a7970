// @file The development layouts of the mini room.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// The room scene "CCBSceneVothRoom" (the scroll view holding the room, the school-map header and
// footer, the panel host, the room letters, the tutorial and scroll-picker nodes, the like
// button) and the parts it reads: the room "CCBPartsRoom" (floor 480 × 480, two walls and the
// decoration nodes), the interior holders, the room letters and the greeting overlay, over
// placeholder colours.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> miniVothLayouts();

}  // namespace devlayouts
