// @file The engine's model-view, projection and texture matrix stacks.
#pragma once

#include "engine/render/Mat4.h"

namespace engine {

enum class MatrixMode { ModelView, Projection, Texture };

// Three stacks of matrices, each starting with the identity. Operations act on the top of the
// stack chosen by setMode, as the fixed-function GL calls did. Kept on the CPU: it works with
// or without a GL context. Used from the thread that draws.
class MatrixStack {
 public:
  static void setMode(MatrixMode mode);
  static MatrixMode mode();

  // Pushes a copy of the top.
  static void push();
  // Pops the top; the last matrix of a stack stays (one logged error).
  static void pop();
  static void loadIdentity();
  static void load(const Mat4& matrix);
  // top := top × matrix.
  static void multiply(const Mat4& matrix);
  static void translate(float x, float y, float z);
  static void scale(float x, float y, float z);
  static void rotate(float degrees, float x, float y, float z);

  // The top of a stack.
  static Mat4 get(MatrixMode mode);
  static Mat4 top() { return get(mode()); }
  // Projection × model-view: what the shaders' CC_MVPMatrix receives.
  static Mat4 modelViewProjection();
  // Depth of a stack, 1 when nothing is pushed.
  static int depth(MatrixMode mode);

  // Every stack back to a single identity, the mode to model-view.
  static void reset();
};

}  // namespace engine
