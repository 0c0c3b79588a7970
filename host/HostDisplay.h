// @file The host's offscreen display: the GL context at the frame size, the attached renderer, screenshots.
#pragma once

#include <string>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"

namespace host {

// Made before the game's init entry, as the phone's GL surface exists before the renderer's
// init. Without a context (no EGL display) the game runs undrawn and screenshots fail.
class HostDisplay {
 public:
  HostDisplay() = default;
  ~HostDisplay();
  HostDisplay(const HostDisplay&) = delete;
  HostDisplay& operator=(const HostDisplay&) = delete;

  // Creates the context and attaches the renderer; false (with the reason logged) when
  // there is no GL, and the host goes on without drawing.
  bool open(int width, int height);
  bool isDrawing() const { return m_context.isCreated(); }

  // Writes the last drawn frame as a PNG of the frame size.
  bool screenshot(const std::string& path) const;

 private:
  engine::GLContext m_context;
  engine::GLRenderer m_renderer;
};

}  // namespace host
