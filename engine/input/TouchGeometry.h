// @file The conversion of touch points from view space (y down) to design space (y up).
#pragma once

#include "engine/base/CCGeometry.h"

namespace engine {

// Holds the height of the design resolution, which the director sets whenever it changes,
// so that touches can turn view points into design points without reaching the director.
class TouchGeometry {
 public:
  static constexpr float kDefaultDesignHeight = 480.f;

  static void setDesignHeight(float height);
  static float getDesignHeight();
  // Back to the default height (for tests).
  static void reset() { setDesignHeight(kDefaultDesignHeight); }

  // gl.y = height - view.y; x is unchanged.
  static CCPoint viewToGL(const CCPoint& viewPoint);
};

}  // namespace engine
