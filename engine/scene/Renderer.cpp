// @file The attached renderer.
#include "engine/scene/Renderer.h"

#include <atomic>

namespace engine {

std::atomic<Renderer*> Renderer::s_current { nullptr };

void Renderer::setCurrent(Renderer* renderer) {
  s_current.store(renderer, std::memory_order_relaxed);
}

}  // namespace engine
