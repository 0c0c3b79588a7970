// @file The development layouts of the invitation panel and screen, the message screen and the greeting list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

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

std::vector<std::pair<std::string, testsupport::LayoutBuilder>> couponLayouts();

}  // namespace devlayouts
