// @file 4 × 4 float matrices in GL's column-major order, for the matrix stack and shader uniforms.
#pragma once

#include "engine/base/ccTypes.h"

namespace engine {

// m[column * 4 + row], as glUniformMatrix4fv expects with transpose off.
struct Mat4 {
  float m[16] { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };

  const float* data() const { return m; }
  float* data() { return m; }
  float at(int row, int column) const { return m[column * 4 + row]; }

  static Mat4 identity() { return Mat4 {}; }
  static Mat4 translation(float x, float y, float z);
  static Mat4 scaling(float x, float y, float z);
  // Rotation by `degrees` about the axis (x, y, z), counter-clockwise looking down the axis.
  static Mat4 rotation(float degrees, float x, float y, float z);
  static Mat4 orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
  static Mat4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  static Mat4 lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX,
                     float upY, float upZ);
  // A node's 2-D affine transform as a 4 × 4 matrix (z untouched).
  static Mat4 fromAffine(const CCAffineTransform& t);

  // this × other: `other` is applied to a vector first.
  Mat4 operator*(const Mat4& other) const;
  bool operator==(const Mat4& other) const;
  // (x, y, z, 1) transformed; w is divided out.
  void transformPoint(float& x, float& y, float& z) const;
};

}  // namespace engine
