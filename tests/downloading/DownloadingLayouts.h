// @file Layouts of the download parts and the drama, written by the tests.
#pragma once

#include "tests/support/LayoutBuilder.h"

namespace downloadingtest {

testsupport::LayoutBuilder dlPopupLayout();

// Every timeline below lasts kTimelineSeconds unless said otherwise.
constexpr float kTimelineSeconds = 0.5f;
// The idle timeline of a character card lasts kIdleSeconds; it shows word 1 at kWord1At and
// word 2 at kWord2At, hides both at kWordsHiddenAt.
constexpr float kIdleSeconds = 2.0f;
constexpr float kWord1At = 0.5f;
constexpr float kWord2At = 1.0f;
constexpr float kWordsHiddenAt = 1.5f;
// The scale of the card's character node.
constexpr float kCharacterScale = 0.5f;

testsupport::LayoutBuilder dlBackgroundLayout();
testsupport::LayoutBuilder dlStarLayout();
testsupport::LayoutBuilder dlEnhanceBaseInfoLayout();
testsupport::LayoutBuilder dlWordLayout();
// The card, with its character base and info panel as sub-files.
testsupport::LayoutBuilder dlResourceLayout();
testsupport::LayoutBuilder charaBaseLayout();

testsupport::LayoutBuilder bmpTextLayout();
// The drama scene: skip button (120, 40), text window as a sub-file, pulsing sprite, start
// prompt (a 320 × 544 button at the centre) and the start area.
testsupport::LayoutBuilder dramaLayout();
// A part of the drama: its "play" timeline lasts `seconds`.
testsupport::LayoutBuilder dramaPartLayout(float seconds);

}  // namespace downloadingtest
