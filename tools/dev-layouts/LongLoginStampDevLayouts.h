// @file The development layouts of the long-login calendar scene and of the info parts: the reward-list row, the next-day panel and the featured card panel.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the parts' nodes sit, in design points.
struct LongLoginStampPoints {
  static constexpr float kCellWidth = 300, kEdgeHeight = 10, kBodyHeight = 90;
  static constexpr float kIconViewWidth = 300;
  static constexpr float kNextText1Y = 60, kNextText2Y = 40, kNextText3Y = 20;
  // The calendar's tap area covers the screen; its skip button, and its timelines' length.
  static constexpr float kScreenX = 160, kScreenY = 300;
  static constexpr float kSkipX = 290, kSkipY = 460;
  static constexpr float kTimelineSeconds = 0.3f;
  // The info scene's scroll view and decide button; the notice title's height.
  static constexpr float kScrollY = 60, kScrollHeight = 360;
  static constexpr float kDecideX = 160, kDecideY = 30;
  static constexpr float kNoticeTitleHeight = 30;
};

// "CCBPartsLongLoginStampCell.ccbi" (the top, body and bottom variants; the body's inner view
// with its stretchable background, title, received mark, icon holder and text) and
// "CCBPartsLongLoginStampNext.ccbi" (title, the reward cell and three text lines) and
// "CCBPartsLongLoginStampPickup.ccbi" (the attribute belt, the card view and the card's labels);
// "CCBSceneLongLoginStamp.ccbi" (the 30 cells tagged 101 to 130, the page overlays, today's and
// the next reward, the promotion sprite, the character icon, the message window, the tap area and
// skip button, and the step timelines: "ChangeCalender" goes on to "NextCalender", which calls
// "animationStart:" as it starts); "CCBSceneLongLoginStampInfo.ccbi" (header with its title, the
// scroll view, background, footer and the decide button) with "CCBPartsCommonNoticeTitle.ccbi",
// "CCBPartsCommonNoticeItem.ccbi" and "CCBPartsButtonCommon.ccbi". The tabs' "CCBPartsTwoTabsLong"
// comes with the story catalogues' layouts.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> longLoginStampLayouts();

}  // namespace devlayouts
