// @file The GL view's touch switches that the game sets through the Java side.
#pragma once

#include <atomic>

namespace host {

// Touches reach the game only while `touch` is on; a second finger only while `multiTouch` is.
struct TouchSwitches {
  std::atomic<bool> touch { true };
  std::atomic<bool> multiTouch { false };
};

}  // namespace host
