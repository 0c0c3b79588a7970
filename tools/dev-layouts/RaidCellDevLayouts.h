// @file The development layouts of the raid preparation and result cells, the recovery item
// picker, the raid-point popup contents, the reward block and its reward rows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the result cells' parts sit, in points of the cell.
struct RaidDevResultCell {
  static constexpr float kWidth = 300, kHeight = 60;
  static constexpr float kButtonWidth = 120, kButtonHeight = 40;
  static constexpr float kLeftX = 80, kRightX = 220, kButtonY = 20;
};

// Where the recovery item picker's two cells sit (their 60-point buttons tagged 0 and 1).
struct RaidDevPicker {
  static constexpr float kCell1X = 80, kCell2X = 220, kCellY = 120, kCellSize = 60;
};

// The ranking row "CCBPartsRaidCellDamageRanking" (its labels and card tile), the raid-top
// button "CCBPartsRaidCellEventTopButton", the belt "CCBPartsRaidCellResultBelt", the
// present-box button "CCBPartsRaidCellGetRewardButton", the two buttons
// "CCBPartsRaidCellResultTwoButtons" (with the raid-point marks as a sub-file), the marks
// "CCBPartsRaidCellRaidPoint", the raid-point popup contents "CCBPartsContainerRaidPtGet" and
// "CCBPartsContainerRaidPtAchieve" (300 points wide, their lines of labels 40 points each), the
// reward block "CCBPartsRaidRewardList" and its rows "CCBPartsPvpRewardItem" with the "Top",
// "Center" and "Bottom" forms; the boss cells "CCBPartsRaidCellBoss" and
// "CCBPartsRaidReverseCellBoss" (a 300 × 260 cell with "winAnimation") with the placeholder boss
// figures "CCBPartsRaidBoss001" and "CCBPartsRescueBoss001_0" to "_3", the fever cells
// "CCBPartsRaidCellFeverMode" and "CCBPartsRaidReverseCellFeverMode", and the banner cell
// "CCBPartsRaidCellBannerButton", the recovery item picker "CCBPartsContainerRaidSelectItem", and
// the appeared-boss rows "CCBPartsRaidAppearedBossItem" and "CCBPartsRaidReverseAppearedBossItem"
// (300 x 120, the launch button at (240, 15)), the history rows "CCBPartsCellRaidSubjugationHistory",
// "CCBPartsCellRaidReverseSubjugationHistory" (270 x 84) and "CCBPartsCellRaidCampaigns"
// (270 x 64), and the two-button part "CCBPartsRaidTopAndQuest" (raid top at the left button
// place, quest list at the right, tagged 0 and 1).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> raidCellLayouts();

}  // namespace devlayouts
