// @file Frame stepping for tests.
#include "tests/support/FrameStepper.h"

#include <cmath>

#include "engine/platform/BackgroundWork.h"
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

namespace {

// The frames `seconds` take at `delta`: at least one for any positive time; the small allowance
// keeps 0.5 s at 30 frames despite float rounding of seconds / delta.
int framesOf(float seconds, float delta) {
  if (seconds <= 0 || delta <= 0) return 0;
  const int frames = static_cast<int>(std::ceil(seconds / delta - 1e-3f));
  return frames < 1 ? 1 : frames;
}

}  // namespace

int advanceSeconds(float seconds, float delta) {
  const int frames = framesOf(seconds, delta);
  advanceFrames(frames, delta);
  return frames;
}

int advanceSecondsAnswered(float seconds, std::chrono::milliseconds wait) {
  const int frames = framesOf(seconds, kFrameDelta);
  for (int frame = 0; frame < frames; ++frame) {
    engine::BackgroundWork::waitUntilIdle(wait);
    advanceFrames(1);
  }
  return frames;
}

}  // namespace testsupport
