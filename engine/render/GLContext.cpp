// @file The offscreen EGL context and the process-wide "GL available" flag.
#include "engine/render/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <atomic>
#include <cstring>

#include "engine/base/CCLog.h"
#include "engine/render/ccGLStateCache.h"

namespace engine {

namespace {

// Creates an offscreen OpenGL ES 2 context on an EGL pbuffer and tells the process whether one is
// there. create() tries the surfaceless display, then the default one, collecting handles in an
// Attempt that is either taken over by the object or cleaned up by release(). On success it raises
// the generation, publishes itself and invalidates the GL state cache. The flag and the generation
// are process-wide, but EGL makes a context current on one thread, so GL calls belong on the
// thread that called create() or makeCurrent().
std::atomic<GLContext*> s_current { nullptr };
std::atomic<unsigned int> s_generation { 0 };

// Displays to try, best first: Mesa's surfaceless platform needs no window system at all.
EGLDisplay surfacelessDisplay() {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // Without the extension function tryDisplay() fails at its first step, and create() moves on to
  // the default display.
  if (!getPlatformDisplay) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

struct Attempt {
  EGLDisplay display { EGL_NO_DISPLAY };
  EGLSurface surface { EGL_NO_SURFACE };
  EGLContext context { EGL_NO_CONTEXT };
  const char* failedStep { nullptr };
  EGLint error { EGL_SUCCESS };
};

void fail(Attempt& attempt, const char* step) {
  attempt.failedStep = step;
  // eglGetError() also resets the stored error, and later EGL calls overwrite it, so it is read
  // here before any cleanup.
  attempt.error = eglGetError();
}

// Builds surface and context on one display; on failure leaves what was made for cleanup.
bool tryDisplay(Attempt& attempt, int width, int height) {
  if (attempt.display == EGL_NO_DISPLAY) {
    fail(attempt, "no display");
    return false;
  }
  // Initialising a display again is allowed in EGL, so create() works after destroy() although the
  // display was never terminated.
  if (!eglInitialize(attempt.display, nullptr, nullptr)) {
    fail(attempt, "eglInitialize");
    // Makes release() return at once; there is nothing to clean up on a display that did not
    // initialise.
    attempt.display = EGL_NO_DISPLAY;
    return false;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    fail(attempt, "eglBindAPI");
    return false;
  }
  const EGLint configAttributes[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
      EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  // EGL reports success even when no config matches, so the count has to be checked too.
  if (!eglChooseConfig(attempt.display, configAttributes, &config, 1, &configCount) || configCount < 1) {
    fail(attempt, "eglChooseConfig");
    return false;
  }
  const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  attempt.surface = eglCreatePbufferSurface(attempt.display, config, surfaceAttributes);
  if (attempt.surface == EGL_NO_SURFACE) {
    fail(attempt, "eglCreatePbufferSurface");
    return false;
  }
  // Without this attribute EGL makes a version 1 context.
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  attempt.context = eglCreateContext(attempt.display, config, EGL_NO_CONTEXT, contextAttributes);
  if (attempt.context == EGL_NO_CONTEXT) {
    fail(attempt, "eglCreateContext");
    return false;
  }
  if (!eglMakeCurrent(attempt.display, attempt.surface, attempt.surface, attempt.context)) {
    fail(attempt, "eglMakeCurrent");
    return false;
  }
  return true;
}

// The display stays initialised: it is one per process, and terminating it would unload the
// driver (losing track of its memory) only for the next context to load it again.
void release(Attempt& attempt) {
  if (attempt.display == EGL_NO_DISPLAY) return;
  // EGL puts off destroying a context or surface that is still current, so both are unbound first.
  eglMakeCurrent(attempt.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (attempt.context != EGL_NO_CONTEXT) eglDestroyContext(attempt.display, attempt.context);
  if (attempt.surface != EGL_NO_SURFACE) eglDestroySurface(attempt.display, attempt.surface);
  attempt = Attempt {};
}

}  // namespace

GLContext::~GLContext() {
  destroy();
}

bool GLContext::create(int width, int height) {
  // Runs before the size check, so a call with a bad size still ends the earlier context.
  destroy();
  if (width <= 0 || height <= 0) {
    CCLogError("GLContext: cannot create a %d x %d frame buffer", width, height);
    return false;
  }
  Attempt attempt;
  attempt.display = surfacelessDisplay();
  if (!tryDisplay(attempt, width, height)) {
    // A failure on the first display is not logged; the log line below gives the step and error of
    // the second.
    release(attempt);
    attempt.display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (!tryDisplay(attempt, width, height)) {
      CCLogError("GLContext: no OpenGL ES 2 context (%s failed, EGL error 0x%04x)", attempt.failedStep,
                 static_cast<unsigned int>(attempt.error));
      release(attempt);
      return false;
    }
  }
  m_display = attempt.display;
  m_surface = attempt.surface;
  m_context = attempt.context;
  m_width = width;
  m_height = height;
  // Raised before the context is published, so a thread that sees it also sees the new number.
  // Texture names stamped with the old one then count as gone.
  s_generation.fetch_add(1);
  s_current.store(this);
  ccGLInvalidateStateCache();
  return true;
}

bool GLContext::makeCurrent() {
  if (!m_context) return false;
  if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context)) {
    CCLogError("GLContext: eglMakeCurrent failed (EGL error 0x%04x)", static_cast<unsigned int>(eglGetError()));
    return false;
  }
  s_current.store(this);
  ccGLInvalidateStateCache();
  return true;
}

void GLContext::destroy() {
  if (!m_context) return;
  GLContext* self = this;
  // Clears the flag only if this context is the published one; destroying another leaves it alone.
  // A failed exchange overwrites its first argument, hence the local copy of this.
  s_current.compare_exchange_strong(self, nullptr);
  Attempt attempt;
  attempt.display = m_display;
  attempt.surface = m_surface;
  attempt.context = m_context;
  release(attempt);
  m_display = m_surface = m_context = nullptr;
  m_width = m_height = 0;
  ccGLInvalidateStateCache();
}

bool GLContext::isAvailable() {
  return s_current.load() != nullptr;
}

unsigned int GLContext::generation() {
  return s_generation.load();
}

std::vector<unsigned char> GLContext::readPixels(int x, int y, int width, int height) {
  std::vector<unsigned char> pixels;
  if (!isAvailable() || width <= 0 || height <= 0) return pixels;
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> bottomUp(rowBytes * static_cast<size_t>(height));
  // A larger alignment could pad the rows beyond the buffer: 3 pixels take 12 bytes, but 16 with
  // an alignment of 8.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  pixels.resize(bottomUp.size());
  for (int row = 0; row < height; ++row) {
    // GL delivers the bottom row first, so rows are copied in reverse: with height 3, row 0 comes
    // from row 2 and row 2 from row 0.
    std::memcpy(&pixels[static_cast<size_t>(row) * rowBytes],
                &bottomUp[static_cast<size_t>(height - 1 - row) * rowBytes], rowBytes);
  }
  return pixels;
}

}  // namespace engine
