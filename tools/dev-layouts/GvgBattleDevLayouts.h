// @file The development layouts of the guild-battle screen (16001) and the parts it places.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// "CCBSceneGvgBattle" with both circles' names, cards, points and belts, the life gauge, five BP
// marks, the countdown, the fever gauge, the heal and attack buttons (the normal attack centred at
// (110, 40), the full attack at (210, 40)), the reload, menu, board and history buttons, the log
// window, the double-up parts and the all-heal file; and each part's own layout with its timelines.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> gvgBattleLayouts();

}  // namespace devlayouts
