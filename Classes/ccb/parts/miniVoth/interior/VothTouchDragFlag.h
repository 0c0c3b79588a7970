// @file Whether the touch on a list's cell became a drag: the list's offset moved more than 10 points since the touch began.
#pragma once

#include <cmath>

struct VothTouchDragFlag {
  static constexpr float kThreshold = 10.0f;

  void begin(float offset) {
    dragged = false;
    startOffset = offset;
  }
  void scrolled(float offset) {
    if (std::fabs(offset - startOffset) > kThreshold) dragged = true;
  }

  bool dragged { false };
  float startOffset { 0 };
};
