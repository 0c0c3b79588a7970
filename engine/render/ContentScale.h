// @file The engine-wide content scale factor: pixels per point, set by the director.
#pragma once

namespace engine {

// Pixels per point for textures, frames and the frame buffer. 1 until the director sets it.
class ContentScale {
 public:
  static float get();
  // Values of zero or below are refused and leave the factor as it was.
  static void set(float scale);

  static float pointsToPixels(float points) { return points * get(); }
  static float pixelsToPoints(float pixels) { return pixels / get(); }
};

}  // namespace engine
