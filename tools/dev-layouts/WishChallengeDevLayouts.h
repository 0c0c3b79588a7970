// @file The development layouts of the wish event's create-challenge parts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the create-challenge layouts put their nodes.
struct WishChallengePoints {
  static constexpr float kCellWidth = 198;
  static constexpr float kCellHeight = 185;
  static constexpr float kDownX = 40;
  static constexpr float kUpX = 158;
  static constexpr float kCountButtonY = 24;
  static constexpr float kCellX = 61;
  static constexpr float kCellY = 200;
  static constexpr float kTabY = 420;
  static constexpr float kPanelButtonY = 140;
  static constexpr float kViewHeight = 300;
  // The result scene's skip button and the middle of its screen button.
  static constexpr float kSkipX = 280;
  static constexpr float kSkipY = 340;
  static constexpr float kScreenY = 220;
  // The create challenge's footer buttons (back, help) and its screen button.
  static constexpr float kBackX = 30;
  static constexpr float kHelpX = 290;
  static constexpr float kFooterButtonY = 20;
  static constexpr float kScreenTapY = 80;
};

// The selector cell "CCBPartsWishChallengeSelectCell" (count buttons tagged 100 and 101), its
// card "CCBPartsWishChallengeSelectCell2", the material line "CCBPartsWishChallengeHaveCell",
// the tab "CCBPartsWishChallengeMaterialTab", the selector "CCBPartsWishChallengeSelect" (arrows
// 1 and 2, reset 100, create 101), the result "CCBPartsWishChallengeResult" (buttons 100 to
// 102), the ranking reward "CCBPartsWishChallengeRankingReward" (buttons 10 and 11), the point
// row "CCBPartsWishChallengePointCell" and the owned-materials popup
// "CCBPartsWishHaveMaterialContainer" (its tabs from "CCBPartsTwoTabs"); the result's material
// conversion "CCBPartsWishItemConversion" with its icons, the created items
// "CCBPartsWishItemLayout", the ranking digits "CCBPartsWishMojiRanking", the fever effect
// "CCBPartsWishFeverEffect" and the result scene "CCBSceneWishChallengeAnimation" (skip 10, screen 11), the create-challenge scene
// "CCBSceneWishChallenge" and its nothing-to-create notice "CCBPartsWishChallengeNonCreateContainer".
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> wishChallengeLayouts();

}  // namespace devlayouts
