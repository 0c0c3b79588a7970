// @file The development layouts of the student choice: its scene, pages, frame, card, arrows, title and confirmation container.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the student choice's parts sit, in design points (the pages lie at the scene's origin).
struct SelectLoginPoints {
  static constexpr float kFrameY = 240;
  static constexpr float kFrameX[4] = { 40, 120, 200, 280 };
  static constexpr float kArrowY = 440;
  static constexpr float kArrowLeftX = 20, kArrowRightX = 300;
  static constexpr float kDecideX = 100, kBackX = 220, kButtonsY = 40;
  static constexpr float kVoiceX = 60, kCardButtonX = 260, kSmallButtonsY = 110;
  static constexpr float kPageSeconds = 0.3f;
  static constexpr float kCardTurnSeconds = 1.0f;
};

// "CCBSceneSelectLoginCharacter.ccbi" and its parts: the selection and detail pages (their five
// page timelines), the student frame, the choice card (its looping "loop" turns the back),
// "CCBPartsArrowL.ccbi" and "CCBPartsArrowR.ccbi" (button tags 1 and 2), the title animation,
// the stand image view and "CCBPartsSelectLoginContainerChara.ccbi" (card holders tagged 1 and 2).
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> selectLoginLayouts();

}  // namespace devlayouts
