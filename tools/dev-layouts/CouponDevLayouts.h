// @file The development layouts of the invitation panel and screen, the message screen, the greeting
// list, the profile, the badge setting and the serial-code screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

// Where the invitation panel's parts sit (design points, the panel at its own origin).
struct FriendInvitePoints {
  static constexpr float kWidth = 280, kHeight = 80;
  static constexpr float kTitleX = 140, kTitleY = 60;
  static constexpr float kCountX = 140, kCountY = 35;
  static constexpr float kListX = 70, kListY = 0;
};

// Where the invitation screen's and the message screen's parts sit (design points).
struct FriendInviteScreenPoints {
  static constexpr float kContainerX = 20, kContainerY = 260;
  static constexpr float kCodeX = 160, kCodeY = 200;
  static constexpr float kCopyX = 160, kCopyY = 150;
};
struct MessagePoints {
  static constexpr float kBackX = 30, kHeaderY = 450;
  static constexpr float kCloseX = 290, kCloseY = 450;
  static constexpr float kButtonSize = 40;
};

// Where the profile's buttons sit: the three buttons on the screen, and the panel's buttons
// inside the panel (which starts at the scroll view's origin).
struct ProfilePoints {
  static constexpr float kPanelWidth = 320, kPanelHeight = 300;
  static constexpr float kScrollY = 130, kScrollHeight = 260;
  static constexpr float kThreeButtonsY = 100;
  static constexpr float kVisitX = 60, kMessageX = 160, kLikeX = 260;
  static constexpr float kGiftX = 280, kGiftY = 400;
  static constexpr float kGuildX = 220, kGuildY = 230;
  static constexpr float kBadgeX = 260, kBadgeY = 60;
  static constexpr float kEditX = 280, kEditY = 130;
  static constexpr float kBelovedX = 60, kBelovedY = 60;
  static constexpr float kPartnerX = 60, kPartnerY = 200;
};

// Where the badge setting's parts sit: the filter buttons, and in a cell (its own origin) the
// button; cells are as high as kCellHeight.
struct BadgeSettingPoints {
  static constexpr float kScrollY = 60, kScrollHeight = 300;
  static constexpr float kFilterY = 385, kAttributeX = 80, kRarityX = 240;
  static constexpr float kCellWidth = 320, kCellHeight = 50;
  static constexpr float kCellButtonX = 260, kCellButtonY = 25;
  static constexpr float kPagerHeight = 26;
};

// Where the serial-code screen's parts sit.
struct SerialCodePoints {
  static constexpr float kScrollY = 60, kScrollHeight = 320;
  static constexpr float kCellWidth = 300, kCellHeight = 50;
  static constexpr float kSendX = 160, kSendY = 80;
  static constexpr float kBackX = 40, kBackY = 400;
  static constexpr float kFieldX = 40, kFieldY = 200;
};

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> couponLayouts();
// The placeholder pictures of these screens.
const std::vector<PlaceholderImage>& couponImages();

}  // namespace devlayouts
