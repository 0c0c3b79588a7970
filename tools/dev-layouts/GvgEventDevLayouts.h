// @file The development layouts of the guild battle's hub page and story list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the guild-battle event layouts put their nodes.
struct GvgEventPoints {
  static constexpr float kWebViewY = 60;
  static constexpr float kWebViewHeight = 320;
  static constexpr float kInnerHeaderY = 400;
  static constexpr float kScrollY = 60;
  static constexpr float kScrollHeight = 330;
  static constexpr float kStoryHeight = 330;
  static constexpr float kOpeningX = 85;
  static constexpr float kEndingX = 235;
  static constexpr float kButtonY = 120;
};

// "CCBSceneGvgEventTop" (the web-view frame and the inner header), "CCBSceneGvgEventStory" (the
// inner header and a vertical scroll view holding the story part) and "CCBPartsGvgEventStory"
// (the banner, the opening and ending buttons with tags 10 and 20, the ending's picture).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> gvgEventLayouts();

}  // namespace devlayouts
