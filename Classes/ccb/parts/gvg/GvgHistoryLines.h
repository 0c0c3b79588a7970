// @file The lines of one guild-battle history entry: coloured texts by its action type, the date
// in Japan time, and the cell height they need.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"

namespace Work {
struct GvgBattleHistory;
}

namespace GvgHistoryLines {

enum eActionType {
  eHeal = 1,
  eNormalAttack = 2,
  eFullAttack = 3,
  eResonance = 4,
  eResonanceOther = 5,
  eJoin = 6,
  eFaint = 7,
};

constexpr float kBaseHeight = 16.0f;
constexpr float kLineHeight = 12.5f;

// The entry's lines, the date last; none for an unknown type.
std::vector<GvgBattleTexts::Line> linesFor(const Work::GvgBattleHistory& entry);
// 16 points and 12.5 per line.
float heightFor(size_t lines);
// The server's date text as "%02d-%02d-%02d %02d:%02d:%02d" in Japan time.
std::string dateText(const std::string& apiDate);
// Whether the entry's attack or resonance ran in fever.
bool inFever(const Work::GvgBattleHistory& entry);

}  // namespace GvgHistoryLines
