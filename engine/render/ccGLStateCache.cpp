// @file The GL state cache.
#include "engine/render/ccGLStateCache.h"

#include <GLES2/gl2.h>

#include "engine/base/CCLog.h"
#include "engine/render/CCGLProgram.h"
#include "engine/render/GLContext.h"

namespace {

// Mirrors part of the GL state so that calls which would change nothing never reach the driver.
// The setters compare with the cached value, record the new one and then call GL; kUnknown stands
// for a value not known, which makes the next call go through. The cache sees only what passes
// through these functions, so raw GL calls that change the same state leave it out of date until
// it is invalidated or set again.
constexpr GLuint kUnknown = static_cast<GLuint>(-1);

struct CachedState {
  GLuint program { kUnknown };
  GLenum blendSource { kUnknown };
  GLenum blendDestination { kUnknown };
  GLuint textures[kCCMaxActiveTexture] {};
  // Zero matches a new context, where every attribute array starts disabled.
  unsigned int attributes { 0 };

  CachedState() {
    // Zero would be wrong as a start value: it is a real binding, "no texture", and the first bind
    // of 0 would be skipped.
    for (GLuint& texture : textures) texture = kUnknown;
  }
};

CachedState& cache() {
  static CachedState s_cache;
  return s_cache;
}

void applyBlend(GLenum source, GLenum destination) {
  // Source × 1 + destination × 0 is just the source, so blending can be switched off.
  if (source == GL_ONE && destination == GL_ZERO) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  glBlendFunc(source, destination);
}

bool validUnit(GLuint unit) {
  if (unit < kCCMaxActiveTexture) return true;
  CCLogError("ccGLBindTexture2DN: texture unit %u is out of range", unit);
  return false;
}

}  // namespace

void ccGLInvalidateStateCache() {
  // Changes only the record; GL itself is not touched.
  cache() = CachedState {};
}

void ccGLUseProgram(GLuint program) {
  if (!engine::GLContext::isAvailable()) return;
  if (cache().program == program) return;
  cache().program = program;
  glUseProgram(program);
}

void ccGLDeleteProgram(GLuint program) {
  if (!engine::GLContext::isAvailable() || program == 0) return;
  // GL may give a deleted name to a new program; if the cache still held it, using that program
  // would be skipped.
  if (cache().program == program) cache().program = kUnknown;
  glDeleteProgram(program);
}

void ccGLBlendFunc(GLenum sourceFactor, GLenum destinationFactor) {
  if (!engine::GLContext::isAvailable()) return;
  if (cache().blendSource == sourceFactor && cache().blendDestination == destinationFactor) return;
  cache().blendSource = sourceFactor;
  cache().blendDestination = destinationFactor;
  applyBlend(sourceFactor, destinationFactor);
}

void ccGLBlendResetToCache() {
  if (!engine::GLContext::isAvailable()) return;
  glBlendEquation(GL_FUNC_ADD);
  // No factors have been set through the cache yet, so only the equation is reset.
  if (cache().blendSource == kUnknown) return;
  applyBlend(cache().blendSource, cache().blendDestination);
}

void ccGLBindTexture2D(GLuint texture) {
  ccGLBindTexture2DN(0, texture);
}

void ccGLBindTexture2DN(GLuint textureUnit, GLuint texture) {
  if (!engine::GLContext::isAvailable() || !validUnit(textureUnit)) return;
  if (cache().textures[textureUnit] == texture) return;
  cache().textures[textureUnit] = texture;
  glActiveTexture(GL_TEXTURE0 + textureUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void ccGLDeleteTexture(GLuint texture) {
  if (!engine::GLContext::isAvailable() || texture == 0) return;
  for (GLuint& bound : cache().textures) {
    if (bound == texture) bound = kUnknown;
  }
  glDeleteTextures(1, &texture);
}

void ccGLDeleteTextureN(GLuint textureUnit, GLuint texture) {
  if (!engine::GLContext::isAvailable() || texture == 0 || !validUnit(textureUnit)) return;
  if (cache().textures[textureUnit] == texture) cache().textures[textureUnit] = kUnknown;
  glDeleteTextures(1, &texture);
}

void ccGLEnableVertexAttribs(unsigned int flags) {
  if (!engine::GLContext::isAvailable()) return;
  const GLuint attributes[] = {kCCVertexAttrib_Position, kCCVertexAttrib_Color, kCCVertexAttrib_TexCoords};
  for (GLuint index : attributes) {
    // With position and colour enabled (3) and flags of 5, index 0 is left alone, index 1 is
    // disabled and index 2 is enabled.
    const unsigned int bit = 1u << index;
    const bool wanted = (flags & bit) != 0;
    const bool enabled = (cache().attributes & bit) != 0;
    if (wanted == enabled) continue;
    if (wanted) {
      glEnableVertexAttribArray(index);
    } else {
      glDisableVertexAttribArray(index);
    }
  }
  // Bits outside the three attributes handled above are dropped, as nothing was enabled for them.
  cache().attributes = flags & kCCVertexAttribFlag_PosColorTex;
}
