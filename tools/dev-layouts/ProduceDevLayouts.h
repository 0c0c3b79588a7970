// @file The development layouts of the produce event's top page and story list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

// Where the produce layouts put their nodes.
struct ProducePoints {
  static constexpr float kWebViewY = 60;
  static constexpr float kWebViewHeight = 320;
  static constexpr float kInnerHeaderY = 400;
};

// Where the story list's layouts put their nodes: the scene's hidden scroll view, the content
// part's fixed head (the student list starts 0.6 of the head above its bottom, the main-story
// list at its bottom), a novel cell and a student block's heading.
struct ProduceStoryPoints {
  static constexpr float kLayoutViewY = -40;
  static constexpr float kLayoutViewHeight = 416;
  static constexpr float kHeadHeight = 300;
  static constexpr float kBannerY = 270;
  static constexpr float kTabsY = 215;
  static constexpr float kMessageY = 195;
  static constexpr float kMemoryListY = 180;
  static constexpr float kRankingY = 120;
  static constexpr float kStoryButtonsY = 50;
  static constexpr float kOpeningX = 85;
  static constexpr float kEndingX = 235;
  static constexpr float kCellHeight = 60;
  static constexpr float kReadX = 270;
  static constexpr float kCharaHeadHeight = 110;
};

// Where the play screen (13001) puts its parts: the full-screen button over the middle, the
// student, the serif window, the time limit, the header and the auto button; the footer's and
// the item panel's heights; the panel buttons; the chance timelines' length.
struct ProducePlayPoints {
  static constexpr float kScreenY = 240;
  static constexpr float kScreenHeight = 300;
  static constexpr float kCharaY = 120;
  static constexpr float kSerifY = 300;
  static constexpr float kTimelimitY = 400;
  static constexpr float kHeaderY = 420;
  static constexpr float kAutoX = 280;
  static constexpr float kAutoY = 380;
  static constexpr float kFooterHeight = 80;
  static constexpr float kPanelHeight = 120;
  static constexpr float kPanelLeftX = 10;
  static constexpr float kPanelRightX = 160;
  static constexpr float kPanelButtonY = 20;
  static constexpr float kChanceSeconds = 2.5f;
};

// "CCBSceneProduceEventTop" (the web-view area and the inner header); the story list's scene,
// its content part, ranking box, novel cell and student block; the play screen with its header,
// footer, serif window, time limit, background, item panel and buttons, item wipe, reward panel,
// result box, story-released container and effects.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> produceLayouts();

// Placeholder art of the story list: the cells' balloons and reward plates, and the locked
// ending's caption.
const std::vector<PlaceholderImage>& produceImages();

}  // namespace devlayouts
