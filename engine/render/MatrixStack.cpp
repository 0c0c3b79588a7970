// @file The engine's matrix stacks.
#include "engine/render/MatrixStack.h"

#include <vector>

#include "engine/base/CCLog.h"

namespace engine {

namespace {

// Keeps one process-wide set of three matrix stacks and a current mode. The calls that change a
// matrix go through current(), so their target depends on the last setMode, while get and depth
// name their stack and ignore the mode. translate, scale and rotate all end in multiply, which
// puts the new matrix on the right, so the transform added last reaches a vertex first.
struct Stacks {
  std::vector<Mat4> stacks[3] { {Mat4 {}}, {Mat4 {}}, {Mat4 {}} };
  MatrixMode mode { MatrixMode::ModelView };

  // The enum value is the array index: ModelView 0, Projection 1, Texture 2.
  std::vector<Mat4>& current() { return stacks[static_cast<int>(mode)]; }
};

Stacks& state() {
  static Stacks s_state;
  return s_state;
}

}  // namespace

void MatrixStack::setMode(MatrixMode mode) {
  state().mode = mode;
}

MatrixMode MatrixStack::mode() {
  return state().mode;
}

void MatrixStack::push() {
  auto& stack = state().current();
  stack.push_back(stack.back());
}

void MatrixStack::pop() {
  auto& stack = state().current();
  // No stack may become empty, because the other methods call back() without checking.
  if (stack.size() <= 1) {
    CCLogError("MatrixStack: pop of an empty matrix stack");
    return;
  }
  stack.pop_back();
}

void MatrixStack::loadIdentity() {
  state().current().back() = Mat4::identity();
}

void MatrixStack::load(const Mat4& matrix) {
  state().current().back() = matrix;
}

void MatrixStack::multiply(const Mat4& matrix) {
  Mat4& top = state().current().back();
  top = top * matrix;
}

void MatrixStack::translate(float x, float y, float z) {
  multiply(Mat4::translation(x, y, z));
}

void MatrixStack::scale(float x, float y, float z) {
  multiply(Mat4::scaling(x, y, z));
}

void MatrixStack::rotate(float degrees, float x, float y, float z) {
  multiply(Mat4::rotation(degrees, x, y, z));
}

Mat4 MatrixStack::get(MatrixMode mode) {
  return state().stacks[static_cast<int>(mode)].back();
}

Mat4 MatrixStack::modelViewProjection() {
  return get(MatrixMode::Projection) * get(MatrixMode::ModelView);
}

int MatrixStack::depth(MatrixMode mode) {
  return static_cast<int>(state().stacks[static_cast<int>(mode)].size());
}

void MatrixStack::reset() {
  state() = Stacks {};
}

}  // namespace engine
