// @file The bonus text of a PvP rank, as both rank panels of the PvP top show it.
#pragma once

#include <string>
#include <vector>

#include "data/master/pvp/MPvpRankBonusEffect.h"

class CCLabelTTF;

namespace PvpRankBonusText {

constexpr const char* kNoBonus = "階級ボーナス無し";
constexpr const char* kNoNextRank = "次の階級がありません";
// Value type whose value is a share: shown times 100 with "%".
constexpr int kShareValueType = 2;
// With more bonuses than this the label's font shrinks by kSmallerFont points.
constexpr size_t kLinesAtFullFont = 2;
constexpr float kSmallerFont = 1.2f;

// "コミュイベのランキングpt" (kind 2), "討伐貢献pt・お助け貢献pt" (kind 3), "クエストの獲得EXP" (others).
const char* kindText(int kind);
// One "%sが%d%sプラス" line per bonus, in list order, joined by "\n"; the value truncated to an
// integer. Empty for no bonus.
std::string lines(const std::vector<MPvpRankBonusEffect>& bonuses);
// The rank's bonuses on the label: their lines (a smaller font beyond two), or kNoBonus.
void show(CCLabelTTF* label, unsigned rank);

}  // namespace PvpRankBonusText
