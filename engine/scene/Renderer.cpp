// @file The attached renderer.
#include "engine/scene/Renderer.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<Renderer*> s_current { nullptr };
}

Renderer* Renderer::current() {
  return s_current.load(std::memory_order_relaxed);
}

void Renderer::setCurrent(Renderer* renderer) {
  s_current.store(renderer, std::memory_order_relaxed);
}

}  // namespace engine
