// @file The development layouts of the new-talk popup and the greeting-coin counter.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the new-talk popup's parts sit, in design points.
struct NewTalkPoints {
  static constexpr float kCloseX = 280, kCloseY = 380;
};

// Seconds of the coin counter's "Default Timeline", and the rise of its count label over it.
constexpr float kGetCoinSeconds = 0.8f;
constexpr float kGetCoinRise = 30.0f;

// "CCBPartsTalkPopupNewTalk.ccbi" (the name and text labels and the close button calling
// "closeButtonClicked:") and "CCBPartsGreetingGetCoin.ccbi" (the count label, which rises by
// kGetCoinRise over the "Default Timeline").
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> talkPartLayouts();

}  // namespace devlayouts
