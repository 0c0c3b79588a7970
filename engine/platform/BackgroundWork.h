// @file Work that threads do for the game between frames, counted so that a host can wait for it.
#pragma once

#include <chrono>

namespace engine {

// A piece of work a thread does for the game (a transfer, a save) is counted from the moment
// it is handed over until it is done; a thread that waits for the game itself (to resume after
// a failed save) is not counted meanwhile. A host that runs frames as fast as it can waits
// before each frame until nothing is counted, so the frame in which the game sees the work
// done does not depend on how busy the machine is. On the phone nothing waits for it.
class BackgroundWork {
 public:
  // One piece of work handed over, and that piece done (an end without a begin is logged).
  static void begin();
  static void end();
  // True once nothing is counted; false when the time ran out first.
  static bool waitUntilIdle(std::chrono::milliseconds timeout);
  static int count();
};

}  // namespace engine
