// @file The rules the raid preparation and result cells decide by, without a scene: count-down
// texts, rescue progress icons, the picker's pick limit, the reward list's rows and its texts.
#pragma once

#include <string>

namespace RaidCellRules {

// Buttons inside scroll lists take touches before the scroll view.
constexpr int kListButtonTouchPriority = -100;

// "%d:%02d:%02d" with the hours capped at 99 when there are hours, else "%02d:%02d"; a
// negative time counts as 0.
std::string countdownText(long seconds);

// How many rescue progress icons are on (0 to 3): with `remaining` above 0 the progress
// 1 - remaining / maximum, in single precision, against 0.45, 0.65 and 0.78, each tested only
// when the one before was met; all three once nothing remains. A maximum of 0 or less with
// something remaining shows none.
int progressIconCount(int maximum, int remaining);

// Whether one more of an item may be picked: an effect of 5 (full recovery) only once, an
// effect of 1 (one point each) while the raid points and the picks stay at 4 or below; any other
// effect without limit (the stock limits it).
bool mayPick(float effectValue, int raidPoint, int selectedCount);

// The raid points after the picks: the effect added as a real number, then truncated.
int pointsAfterPick(int currentPoint, float effectValue);

// Rows of the reward list.
enum RewardRowKind { kRowSingle = 0, kRowTop = 1, kRowCenter = 2, kRowBottom = 3 };
struct RewardRowShape {
  RewardRowKind kind;
  float height;
};

// The height of a block of n rows: 0, 86, 155, then 60 n + 35.
float rewardListHeight(int n);
// The kind and height of row `index` of a block of n rows.
RewardRowShape rewardRowShape(int index, int n);
// The layout a row kind loads.
const char* rewardRowLayout(RewardRowKind kind);
// The reward type shown: a rescue raid shows type 20 as 999.
int shownRewardType(int rewardType, bool reverse);
// The comment of a reward reason (1 to 5); empty for another code.
const char* rewardReason(int code, bool reverse);
// The title of every reward row.
const char* rewardTitle(bool reverse);

// The title of a raid-point achievement popup.
const char* achieveTitle(bool circle, bool reverse);

}  // namespace RaidCellRules
