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
  static constexpr float kOpeningX = 85;
  static constexpr float kEndingX = 235;
  static constexpr float kButtonY = 120;
};

// "CCBSceneWishTop" (the web-view area and the inner header), "CCBSceneWishEventStory" (the
// inner header and a vertical scroll view holding the story page) and "CCBPartsWishEventStory"
// (the banner, the opening and ending buttons with tags 10 and 20, the ending's picture).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> wishLayouts();

}  // namespace devlayouts
