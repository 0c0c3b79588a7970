// @file The development layouts of the opening drama and of the download parts, and a short drama data file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// An empty text label bound to the document root's member `name`, at (x, y), 12 points.
testsupport::LayoutNode textLabel(const std::string& name, float x, float y);
// A control button of that size bound to `name`, centred at (x, y), calling `selector` of the
// document root on touch-up inside.
testsupport::LayoutNode control(const char* name, const char* selector, float x, float y, float width, float height);
// A button of class `className` (bound to `member` unless empty) with `tag`, centred at (x, y),
// calling `selector` of the document root on touch-up inside (none for a null selector).
testsupport::LayoutNode button(const char* className, const std::string& member, const char* selector, int tag,
                               float x, float y, float width = 80, float height = 36);

// Seconds of each drama part's "play" timeline.
constexpr float kDramaPartSeconds = 1.0f;

// "CCBSceneDrama.ccbi" (a start prompt over the whole screen calling "startDrama", a skip button
// at the top right, the text window, the pulsing sprite and the start area), the text window
// "CCBPartsBMPText.ccbi", and the eight parts "CCBPartsDramaScene01.ccbi" to "...08.ccbi", each
// a coloured screen with its "play" timeline.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> dramaLayouts();
// The download popup, the slideshow's background, character card (with the character base it
// holds), info panel, star and words.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> downloadPartLayouts();
// "CCBSceneDownloading.ccbi": the two slideshow backgrounds and character cards, the two words,
// the progress bar with its star, the gauge frame, the status text and the percentage.
testsupport::LayoutBuilder downloadingSceneLayout();

// Where the web-view download scene's parts sit, in design points.
struct DownloadWebViewPoints {
  static constexpr float kWebX = 10, kWebY = 130, kWebWidth = 300, kWebHeight = 320;
  static constexpr float kGaugeY = 60;
  static constexpr float kGoNextX = 160, kGoNextY = 60;
};
// "CCBSceneDownloadWebView.ccbi": the web area, the gauge group (bar, star, percentage), the gauge
// background, the status and completion texts, and the hidden go-next button with its caption.
testsupport::LayoutBuilder downloadWebViewSceneLayout();
// "dramaData.plist": music and a caption in the first part, a caption in the second, the other
// parts without events.
std::string dramaDataPlist();

}  // namespace devlayouts
