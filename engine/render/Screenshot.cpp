// @file Screenshots of the bound frame buffer.
#include "engine/render/Screenshot.h"

#include "engine/base/CCLog.h"
#include "engine/render/GLContext.h"
#include "engine/render/ImageCodec.h"

namespace engine {

// Checks for a context, reads the pixels back and passes them to the PNG writer, stopping at the
// first step that fails, so the writer is called only when pixels came back.
bool saveScreenshotPNG(const std::string& path, int width, int height) {
  if (!GLContext::isAvailable()) {
    CCLogError("Screenshot: no GL context to read \"%s\" from", path.c_str());
    return false;
  }
  const std::vector<unsigned char> pixels = GLContext::readPixels(0, 0, width, height);
  if (pixels.empty()) {
    CCLogError("Screenshot: cannot read %d x %d pixels for \"%s\"", width, height, path.c_str());
    return false;
  }
  std::string error;
  if (ImageCodec::writePNG(path, pixels.data(), width, height, false, error)) return true;
  // The writer's reason is logged only when it gave one; the result is false either way.
  if (!error.empty()) CCLogError("Screenshot: cannot write \"%s\": %s", path.c_str(), error.c_str());
  return false;
}

}  // namespace engine
