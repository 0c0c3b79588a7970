// @file Stencil-buffer masking for clipping nodes.
#include "engine/render/StencilClipping.h"

#include <GLES2/gl2.h>

#include "engine/base/CCLog.h"
#include "engine/render/GLContext.h"

namespace engine {

// Masks drawing through the stencil buffer, with a stack of levels that each remember the GL state
// they replaced. A level runs as begin, the stencil shapes, beginContent, the content, then end; a
// nested level runs whole inside its parent's content. begin sets GL up to write the level's bit,
// beginContent switches to testing it, and end puts the earlier state back. When begin returns
// false no level was pushed, so beginContent and end must be skipped: they would act on the
// enclosing level.
bool StencilClipping::begin(bool inverted, float alphaThreshold) {
  if (!GLContext::isAvailable()) return false;
  const int level = static_cast<int>(m_levels.size());
  // With 8 stencil bits, levels 0 to 7 fit and a ninth nested one is refused.
  if (level >= stencilBits()) {
    if (!m_warned) {
      CCLogError("CCClippingNode: no stencil bit left for nesting level %d (the frame buffer has %d); drawing "
                 "its content unmasked",
                 level + 1, stencilBits());
      m_warned = true;
    }
    return false;
  }
  Level entry;
  // Must come before the GL calls below, which overwrite what is saved here.
  entry.saved = save();
  entry.mask = 1u << level;
  entry.alphaThreshold = alphaThreshold;
  m_levels.push_back(entry);

  glEnable(GL_STENCIL_TEST);
  glStencilMask(entry.mask);
  // Only this level's bit is cleared: the stencil mask limits what glClear writes.
  glClearStencil(inverted ? static_cast<GLint>(entry.mask) : 0);
  glClear(GL_STENCIL_BUFFER_BIT);
  // The clear value is not part of SavedState, so it is put back by hand; an inverted level would
  // otherwise leave its bit in later clears.
  glClearStencil(0);
  // Every stencil fragment fails the test, so colours stay untouched while the bit is written.
  glStencilFunc(GL_NEVER, static_cast<GLint>(entry.mask), entry.mask);
  // With GL_NEVER only the first operation ever runs: GL_REPLACE writes the reference, GL_ZERO
  // writes 0, both limited to this level's bit by the stencil mask.
  glStencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
  return true;
}

void StencilClipping::beginContent() {
  if (m_levels.empty()) return;
  Level& level = m_levels.back();
  level.drawingStencil = false;
  // This level's bit and every enclosing level's.
  const GLuint all = level.mask | (level.mask - 1);
  // At level 2 the mask is 4, so all is 4 | 3 = 7 and a fragment passes only where the three
  // lowest bits are set.
  glStencilFunc(GL_EQUAL, static_cast<GLint>(all), all);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void StencilClipping::end() {
  if (m_levels.empty()) return;
  // For a nested level this brings back the parent's content test.
  restore(m_levels.back().saved);
  m_levels.pop_back();
}

void StencilClipping::reset() {
  m_levels.clear();
  m_stencilBits = -1;
}

StencilClipping::SavedState StencilClipping::save() {
  SavedState state;
  state.enabled = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
  glGetIntegerv(GL_STENCIL_WRITEMASK, &state.writeMask);
  glGetIntegerv(GL_STENCIL_FUNC, &state.function);
  glGetIntegerv(GL_STENCIL_REF, &state.reference);
  glGetIntegerv(GL_STENCIL_VALUE_MASK, &state.valueMask);
  glGetIntegerv(GL_STENCIL_FAIL, &state.fail);
  glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &state.depthFail);
  glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &state.depthPass);
  return state;
}

void StencilClipping::restore(const SavedState& state) {
  glStencilFunc(static_cast<GLenum>(state.function), state.reference, static_cast<GLuint>(state.valueMask));
  glStencilOp(static_cast<GLenum>(state.fail), static_cast<GLenum>(state.depthFail),
              static_cast<GLenum>(state.depthPass));
  glStencilMask(static_cast<GLuint>(state.writeMask));
  if (state.enabled) {
    glEnable(GL_STENCIL_TEST);
  } else {
    glDisable(GL_STENCIL_TEST);
  }
}

int StencilClipping::stencilBits() {
  // -1 means not asked yet; 0 is a real answer, from a frame buffer without stencil.
  if (m_stencilBits < 0) {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    m_stencilBits = bits;
  }
  return m_stencilBits;
}

}  // namespace engine
