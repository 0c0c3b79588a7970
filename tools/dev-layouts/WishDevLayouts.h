// @file The development layouts of the wish event's top page and story list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the wish layouts put their nodes.
struct WishPoints {
  static constexpr float kWebViewY = 60;
  static constexpr float kWebViewHeight = 320;
  static constexpr float kInnerHeaderY = 400;
  static constexpr float kScrollY = 60;
  static constexpr float kScrollHeight = 330;
  static constexpr float kPageHeight = 330;
  static constexpr float kRoundCellHeight = 107;
  static constexpr float kRoundMemberCellHeight = 77;
  static constexpr float kRoundButtonsHeight = 60;
  static constexpr float kGuildListHeight = 300;
  static constexpr float kGuildMoreLoadThresholdY = 40;
  static constexpr float kGuildHeaderY = 360;
  static constexpr float kGuildCloseX = 300;
  static constexpr float kGuildCloseY = 60;
  static constexpr float kOpeningX = 85;
  static constexpr float kEndingX = 235;
  static constexpr float kButtonY = 120;
  // The header strip at the top of the screen, its ticker below it.
  static constexpr float kHeaderHeight = 96;
  static constexpr float kTickerHeight = 20;
  static constexpr float kHeaderCell = 30;
  static constexpr float kProgressWidth = 140;
  static constexpr float kGaugeWidth = 56;
  static constexpr float kButtonSize = 40;
  // The full sheet's cells and the bingo menu's button row.
  static constexpr float kSheetCell = 50;
  static constexpr float kMenuButtonY = 60;
  static constexpr float kContainerWidth = 260;
  // The scene ids the wish menu's buttons carry (-1 opens the help page).
  static constexpr int kMenuSceneMyPage = 1000;
  static constexpr int kMenuSceneWishTop = 15000;
  static constexpr int kMenuSceneEventStory = 15004;
  static constexpr int kMenuHelp = -1;
};

// "CCBSceneWishTop" (the web-view area and the inner header), "CCBSceneWishEventStory" (the
// inner header and a vertical scroll view holding the story page) and "CCBPartsWishEventStory"
// (the banner, the opening and ending buttons with tags 10 and 20, the ending's picture); the
// wish header "CCBPartsWishHeader" with its small sheets, task strip, roulette badge, ticker and
// fever count-down; the full sheet "CCBPartsWishBingo", the bingo menu "CCBPartsWishBingoMenu"
// and the popup contents "CCBPartsWishContainerMenu", "CCBPartsWishContainerBingo" and
// "CCBPartsWishContainerMaterialGet"; the rival panel "CCBPartsWishPvp" with its footer, banner
// and potion choice; the rival battle result "CCBPartsWishPvpResult" with its
// material view, material icon, backgrounds, battle details content and total-record text.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> wishLayouts();

}  // namespace devlayouts
