// @file Frame stepping for tests.
#include "tests/support/FrameStepper.h"

#include <cmath>

#include "engine/platform/DeviceClock.h"
#include "engine/scene/CCDirector.h"

namespace testsupport {

void advanceFrames(int frames, float delta) {
  CCDirector* director = CCDirector::sharedDirector();
  engine::DeviceClock* clock = engine::DeviceClock::getInstance();
  for (int i = 0; i < frames; ++i) {
    if (clock->isFixed()) clock->advance(delta);
    director->mainLoopWithDelta(delta);
  }
}

int advanceSeconds(float seconds, float delta) {
  if (seconds <= 0 || delta <= 0) return 0;
  // The small allowance keeps 0.5 s at 30 frames despite float rounding of seconds / delta.
  int frames = static_cast<int>(std::ceil(seconds / delta - 1e-3f));
  if (frames < 1) frames = 1;
  advanceFrames(frames, delta);
  return frames;
}

}  // namespace testsupport
