// @file The matrix stacks and 4 × 4 matrices.
#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "engine/render/MatrixStack.h"

namespace {

using engine::Mat4;
using engine::MatrixMode;
using engine::MatrixStack;

// Checks the matrix stacks and Mat4 by moving points through them and comparing the results with
// coordinates worked out by hand. expectPoint starts each point at z 0 and compares only x and y,
// so the camera test calls transformPoint itself to see depth. The stacks are reached through
// static calls and their state outlives a test, so each stack test resets them at both ends.
void expectPoint(const Mat4& m, float x, float y, float ex, float ey) {
  float z = 0;
  m.transformPoint(x, y, z);
  EXPECT_NEAR(x, ex, 1e-4f);
  EXPECT_NEAR(y, ey, 1e-4f);
}

TEST(MatrixStack, PushAndPopRestoreTheTopOfTheChosenStack) {
  MatrixStack::reset();
  MatrixStack::setMode(MatrixMode::ModelView);
  MatrixStack::translate(10, 20, 0);
  MatrixStack::push();
  MatrixStack::scale(2, 2, 1);
  // The newest transform acts on the point first: 1,1 is doubled to 2,2 and then moved by 10,20 to
  // 12,22.
  expectPoint(MatrixStack::top(), 1, 1, 12, 22);
  EXPECT_EQ(MatrixStack::depth(MatrixMode::ModelView), 2);
  // The projection stack is untouched.
  EXPECT_EQ(MatrixStack::get(MatrixMode::Projection), Mat4::identity());
  MatrixStack::pop();
  expectPoint(MatrixStack::top(), 1, 1, 11, 21);

  engine::LogRecorder::getInstance()->clear();
  // Only the base entry is left, so this pop must leave the top as it was and log one line.
  MatrixStack::pop();
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("MatrixStack"), 1u);
  expectPoint(MatrixStack::top(), 1, 1, 11, 21);
  MatrixStack::reset();
}

TEST(MatrixStack, ModelViewProjectionMapsDesignPointsToClipSpace) {
  MatrixStack::reset();
  MatrixStack::setMode(MatrixMode::Projection);
  MatrixStack::load(Mat4::orthographic(0, 320, 0, 480, -1024, 1024));
  MatrixStack::setMode(MatrixMode::ModelView);
  MatrixStack::translate(160, 0, 0);
  const Mat4 mvp = MatrixStack::modelViewProjection();
  // The translation acts before the projection: 0,0 becomes 160,0, the middle of 0 to 320 and the
  // bottom of 0 to 480, hence 0,-1.
  expectPoint(mvp, 0, 0, 0, -1);
  expectPoint(mvp, 160, 480, 1, 1);
  expectPoint(mvp, -160, 240, -1, 0);
  MatrixStack::reset();
}

TEST(Mat4, RotationAffineAndLookAtAgreeWithGeometry) {
  expectPoint(Mat4::rotation(90, 0, 0, 1), 1, 0, 0, 1);
  CCAffineTransform t = CCAffineTransformMake(0, 1, -1, 0, 5, 6);
  expectPoint(Mat4::fromAffine(t), 1, 0, 5, 7);
  expectPoint(Mat4::fromAffine(t), 0, 1, 4, 6);
  // The engine's default camera: looking down -z at the centre of the screen.
  const Mat4 view = Mat4::lookAt(160, 240, 400, 160, 240, 0, 0, 1, 0);
  float x = 160, y = 240, z = 0;
  view.transformPoint(x, y, z);
  EXPECT_NEAR(x, 0, 1e-4f);
  EXPECT_NEAR(y, 0, 1e-4f);
  EXPECT_NEAR(z, -400, 1e-3f);
  const Mat4 projection = Mat4::perspective(60, 320.f / 480.f, 0.1f, 1000);
  x = 0, y = 0, z = -400;
  projection.transformPoint(x, y, z);
  EXPECT_NEAR(x, 0, 1e-4f);
  EXPECT_GT(z, -1);
  EXPECT_LT(z, 1);
}

}  // namespace
