// @file The development layouts of the guild battle's presentations: the combo scene with its cut-ins and number, and the resonance scene.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// "CCBPartsGvgBattleComboNum" (two rows of four digit sprites), "CCBPartsGvgBattleComboCutin"
// (the number, a name label and a card tile), "CCBSceneGvgBattleCombo" (four cut-ins, the skip
// button, "combo2" to "combo4" with their cut-in callbacks) and "CCBSceneGvgBattleResonance"
// (both cards, four digits, the resonance text, "start" chained to "damage").
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> gvgLayouts();

}  // namespace devlayouts
