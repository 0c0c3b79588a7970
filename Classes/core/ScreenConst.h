// @file Screen geometry shared by every unit that draws: design and resource sizes and the tall-screen test.
#pragma once

#include "engine/base/CCGeometry.h"

namespace ScreenConst {

// Design sizes in points.
constexpr float kDesignWidth = 320.0f;
constexpr float kDesignHeightNormal = 480.0f;
constexpr float kDesignHeightTall = 544.0f;
// Resource sizes in pixels.
constexpr float kResourceWidth = 640.0f;
constexpr float kResourceHeightNormal = 960.0f;
constexpr float kResourceHeightTall = 1088.0f;
// A frame whose height / width is strictly greater than this is a tall screen.
constexpr float kTallScreenRatio = 1.7f;
// How far tall-screen layouts move their header and footer apart (points).
constexpr float kTallScreenShift = 32.0f;

// Whether a frame of that size is a tall screen.
bool isTallFrame(const CCSize& frame);
// Whether the GL view's frame is a tall screen.
bool isTallScreen();
// The design size for a frame of that size.
CCSize designSizeFor(const CCSize& frame);

}  // namespace ScreenConst
