// @file The offscreen OpenGL ES 2 context that frames are drawn into, and the process-wide "GL available" flag.
#pragma once

#include <vector>

#include "engine/render/Screenshot.h"

namespace engine {

// An EGL context with a pbuffer surface of a fixed size. Made by whoever runs frames (the host
// or a test), never by game code. While one is current, GL calls of the engine go through;
// otherwise every engine GL call is skipped, so the scene graph runs without any context.
class GLContext {
 public:
  GLContext() = default;
  ~GLContext();
  GLContext(const GLContext&) = delete;
  GLContext& operator=(const GLContext&) = delete;

  // Opens the display (Mesa's surfaceless platform first, then the default display), makes a
  // pbuffer of width × height with 8-bit RGBA, depth and stencil, and makes the context current.
  // False, with one logged error, when no display or context can be had.
  bool create(int width, int height);
  // Makes this context current on the calling thread again.
  bool makeCurrent();
  // Releases the context and its surface; the engine then runs without GL.
  void destroy();
  // Nothing to show on a pbuffer; kept so the frame loop reads like the phone's.
  void swapBuffers() {}

  int width() const { return m_width; }
  int height() const { return m_height; }
  bool isCreated() const { return m_context != nullptr; }

  // Whether a context made here is current: the process-wide switch for every engine GL call.
  static bool isAvailable();
  // Counts the contexts created in this process. GL names made under an older generation
  // belong to a lost context and must not be deleted in the new one.
  static unsigned int generation();

  // The pixels of the bound frame buffer in RGBA, rows from the top down. Empty without GL
  // or for an empty rectangle. x and y count from the bottom-left corner, as GL does.
  static std::vector<unsigned char> readPixels(int x, int y, int width, int height);

 private:
  void* m_display { nullptr };
  void* m_surface { nullptr };
  void* m_context { nullptr };
  int m_width { 0 };
  int m_height { 0 };
};

}  // namespace engine
