// @file One draw call of client-side vertex arrays through a shader program.
#include "engine/render/VertexDraw.h"

#include <GLES2/gl2.h>

#include "engine/render/CCGLProgram.h"
#include "engine/render/GLContext.h"
#include "engine/render/ccGLStateCache.h"

namespace engine {

namespace {

// Issues one draw from vertex arrays in the caller's memory, after setting program, uniforms,
// blending, texture and attributes. The optional pointers decide both what attributeFlags enables
// and what pointAttributes points at; the two must agree, or GL would read an enabled attribute
// through an old pointer. GL reads the arrays during the draw call, so they need to live only
// until draw returns.
unsigned int attributeFlags(const VertexArrays& arrays) {
  unsigned int flags = kCCVertexAttribFlag_Position;
  if (arrays.colours) flags |= kCCVertexAttribFlag_Color;
  if (arrays.texCoords) flags |= kCCVertexAttribFlag_TexCoords;
  return flags;
}

void pointAttributes(const VertexArrays& arrays) {
  glVertexAttribPointer(kCCVertexAttrib_Position, arrays.positionSize, GL_FLOAT, GL_FALSE, arrays.stride,
                        arrays.positions);
  if (arrays.colours) {
    // Byte colours are normalised, so 255 reaches the shader as 1.0; float colours arrive
    // unchanged.
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, arrays.coloursAreBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          arrays.coloursAreBytes ? GL_TRUE : GL_FALSE, arrays.stride, arrays.colours);
  }
  if (arrays.texCoords) {
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, arrays.stride, arrays.texCoords);
  }
}

}  // namespace

void VertexDraw::draw(CCGLProgram* program, const ccBlendFunc& blend, GLuint texture, GLenum mode,
                      const VertexArrays& arrays, int first, int count) {
  if (!GLContext::isAvailable() || !program || !program->getProgram() || !arrays.positions || count <= 0) return;
  program->use();
  // GL uniforms go to the program in use, so this has to follow use().
  program->setUniformsForBuiltins();
  ccGLBlendFunc(blend.src, blend.dst);
  // Without texture coordinates the texture argument is ignored and unit 0 keeps its binding.
  if (arrays.texCoords) ccGLBindTexture2D(texture);
  ccGLEnableVertexAttribs(attributeFlags(arrays));
  // Client-side arrays: a buffer left bound by raw GL code would be read instead.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  pointAttributes(arrays);
  glDrawArrays(mode, first, count);
}

}  // namespace engine
