// @file The engine-wide content scale factor.
#include "engine/render/ContentScale.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<float> s_scale { 1.f };
}

float ContentScale::get() {
  return s_scale.load(std::memory_order_relaxed);
}

void ContentScale::set(float scale) {
  if (!(scale > 0.f)) return;
  s_scale.store(scale, std::memory_order_relaxed);
}

}  // namespace engine
