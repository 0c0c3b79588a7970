// @file One draw call of client-side vertex arrays through a shader program: what every node kind's picture comes down to.
#pragma once

#include "engine/base/ccTypes.h"

class CCGLProgram;

namespace engine {

// The arrays of one draw call. Positions are 2 or 3 floats; colours are 4 bytes (normalised)
// or 4 floats; texture coordinates are 2 floats. All share one stride (0 means packed).
struct VertexArrays {
  const void* positions { nullptr };
  int positionSize { 2 };
  const void* colours { nullptr };
  bool coloursAreBytes { true };
  const void* texCoords { nullptr };
  int stride { 0 };
};

// Sets up what the program needs from the engine (its built-in matrices from the matrix
// stacks, the blend, the texture on unit 0, the enabled attributes) and draws. Does nothing
// without a GL context or without a program that belongs to the current context.
class VertexDraw {
 public:
  // `mode` is GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN or GL_TRIANGLES; `texture` 0 draws untextured.
  static void draw(CCGLProgram* program, const ccBlendFunc& blend, GLuint texture, GLenum mode,
                   const VertexArrays& arrays, int first, int count);
};

}  // namespace engine
