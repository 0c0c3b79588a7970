// @file The development layouts of the season parts: the ranking panel and its row, the versus
// panel with its status plates, battle-start button and versus emblem, the row's title and
// crown badges, the reward catalogue with its rows, crown badge, notice and condition body, and the
// season top with its page, rank background, rank-down and tutorial pager.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the season parts' pieces sit (design points, each part at its own origin).
struct PvpSeasonPoints {
  static constexpr float kRowWidth = 320, kRowHeight = 100;
  static constexpr float kVisitX = 200, kLikeX = 280, kRowButtonY = 50;
  static constexpr float kTabsY = 380, kListY = 40, kListHeight = 300;
  static constexpr float kReturnTopX = 260, kReturnTopY = -16;
  static constexpr float kMyCaptainX = 40, kMyCaptainY = 160;
  static constexpr float kTargetCaptainX = 280, kTargetCaptainY = 320;
  static constexpr float kMyPlateY = 100, kTargetPlateY = 380;
  static constexpr float kCentreX = 160, kCentreY = 240;
  static constexpr float kBattleStartX = 160, kBattleStartY = 40;
  static constexpr float kRewardRowHeight = 75, kRewardRowY = 45, kConditionX = 280;
  // The season top: its page's scroll view and the rows of the page, from its top.
  static constexpr float kTopScrollY = 60, kTopScrollHeight = 320;
  static constexpr float kPeriodY = 290, kRankPanelY = 190, kStatusY = 130;
  static constexpr float kTopButtonY = 90, kRankingButtonX = 50, kRewardButtonX = 130, kShopButtonX = 210;
  static constexpr float kTopBattleX = 160, kTopBattleY = 35;
};

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> pvpSeasonLayouts();

}  // namespace devlayouts
