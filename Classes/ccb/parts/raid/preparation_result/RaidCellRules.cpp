// @file The rules the raid preparation and result cells decide by.
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"

#include <algorithm>
#include <cstdio>

namespace RaidCellRules {

namespace {

// Answers the small decisions of the raid preparation and result cells as functions of their
// arguments alone, with nothing stored between calls. The reward functions depend on each other:
// for two or more rows the heights from rewardRowShape add up to rewardListHeight, and its kind
// selects the layout in rewardRowLayout. A change to one height therefore needs the matching
// change in the other function.
constexpr long kMaxHours = 99;
constexpr float kFullRecovery = 5.0f;
constexpr float kOnePoint = 1.0f;
constexpr int kPickPointLimit = 4;
constexpr int kReverseShownType = 999;
constexpr int kReverseReplacedType = 20;

}  // namespace

std::string countdownText(long seconds) {
  seconds = std::max(0L, seconds);
  const long hours = seconds / 3600;
  const long minutes = (seconds % 3600) / 60;
  const long secs = (seconds % 3600) % 60;
  char text[48];
  // 3725 seconds give "1:02:05" and 59 give "00:59". The cap touches the hours alone: 400000
  // seconds are 111:06:40 and read "99:06:40".
  if (hours != 0) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", std::min(hours, kMaxHours), minutes, secs);
  } else {
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, secs);
  }
  return text;
}

int progressIconCount(int maximum, int remaining) {
  // Tested before the maximum, so a finished rescue shows all its icons even with a maximum of 0.
  if (remaining <= 0) return 3;
  if (maximum <= 0) return 0;
  // With a maximum of 100, 50 remaining is 0.5 and one icon, 30 is 0.7 and two, 20 is 0.8 and
  // three.
  const float progress = 1.0f - static_cast<float>(remaining) / static_cast<float>(maximum);
  if (progress < 0.45f) return 0;
  if (progress < 0.65f) return 1;
  if (progress < 0.78f) return 2;
  return 3;
}

bool mayPick(float effectValue, int raidPoint, int selectedCount) {
  if (effectValue == kFullRecovery) return selectedCount < 1;
  // selectedCount is the number before this pick. At 3 raid points the sums for the first and
  // second pick are 3 and 4, which pass; the third gives 5 and is refused.
  if (effectValue == kOnePoint) return raidPoint + selectedCount <= kPickPointLimit;
  return true;
}

int pointsAfterPick(int currentPoint, float effectValue) {
  return static_cast<int>(static_cast<float>(currentPoint) + effectValue);
}

float rewardListHeight(int n) {
  if (n <= 0) return 0;
  if (n == 1) return 86;
  if (n == 2) return 155;
  // The 155 of a top and a bottom row plus 60 for each centre row between them: n = 4 gives 275.
  return static_cast<float>(60 * n - 120) + 155;
}

RewardRowShape rewardRowShape(int index, int n) {
  if (n == 1 && index == 0) return { kRowSingle, 90 };
  if (index == 0) return { kRowTop, 85 };
  if (index == n - 1) return { kRowBottom, 70 };
  return { kRowCenter, 60 };
}

const char* rewardRowLayout(RewardRowKind kind) {
  switch (kind) {
    case kRowTop: return "CCBPartsPvpRewardItemTop";
    case kRowCenter: return "CCBPartsPvpRewardItemCenter";
    case kRowBottom: return "CCBPartsPvpRewardItemBottom";
    case kRowSingle: break;
  }
  // Also the answer for a value outside the enum, which can arrive here when a stored int is cast
  // to the kind.
  return "CCBPartsPvpRewardItem";
}

int shownRewardType(int rewardType, bool reverse) {
  return reverse && rewardType == kReverseReplacedType ? kReverseShownType : rewardType;
}

const char* rewardReason(int code, bool reverse) {
  switch (code) {
    case 1: return reverse ? "初お助け報酬です" : "発見者報酬です";
    case 2: return "MVP報酬です";
    case 3: return reverse ? "最後のお助け報酬です" : "最後の一撃報酬です";
    case 4: return "協力者報酬です";
    case 5: return reverse ? "アクシデントLv報酬報酬です" : "討伐ボスLv報酬です";
    default: break;
  }
  return "";
}

const char* rewardTitle(bool reverse) { return reverse ? "お助け成功報酬" : "討伐成功報酬"; }

const char* achieveTitle(bool circle, bool reverse) {
  if (reverse) return circle ? "サークルお助け貢献pt報酬" : "個人お助け貢献pt報酬";
  return circle ? "サークル討伐貢献pt報酬" : "個人討伐貢献pt報酬";
}

}  // namespace RaidCellRules
