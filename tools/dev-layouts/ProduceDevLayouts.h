// @file The development layouts of the produce event's top page.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the produce layouts put their nodes.
struct ProducePoints {
  static constexpr float kWebViewY = 60;
  static constexpr float kWebViewHeight = 320;
  static constexpr float kInnerHeaderY = 400;
};

// "CCBSceneProduceEventTop" (the web-view area and the inner header).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> produceLayouts();

}  // namespace devlayouts
