// @file Work that threads do for the game between frames, counted so that a host can wait for it.
#include "engine/platform/BackgroundWork.h"

#include <condition_variable>
#include <mutex>

#include "engine/base/CCLog.h"

namespace engine {

namespace {

std::mutex s_mutex;
std::condition_variable s_idle;
int s_count = 0;

}  // namespace

void BackgroundWork::begin() {
  std::lock_guard<std::mutex> lock(s_mutex);
  ++s_count;
}

void BackgroundWork::end() {
  {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_count == 0) {
      CCLogError("BackgroundWork: an end without a begin is ignored");
      return;
    }
    if (--s_count > 0) return;
  }
  s_idle.notify_all();
}

bool BackgroundWork::waitUntilIdle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(s_mutex);
  return s_idle.wait_for(lock, timeout, [] { return s_count == 0; });
}

int BackgroundWork::count() {
  std::lock_guard<std::mutex> lock(s_mutex);
  return s_count;
}

}  // namespace engine
