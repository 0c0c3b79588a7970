// @file The host's offscreen display.
#include "host/HostDisplay.h"

#include "engine/render/Screenshot.h"

namespace host {

HostDisplay::~HostDisplay() {
  m_renderer.detach();
  m_context.destroy();
}

bool HostDisplay::open(int width, int height) {
  if (!m_context.create(width, height)) return false;
  m_renderer.attach();
  return true;
}

bool HostDisplay::screenshot(const std::string& path) const {
  if (!m_context.isCreated()) return false;
  return engine::saveScreenshotPNG(path, m_context.width(), m_context.height());
}

}  // namespace host
