// @file 4 × 4 float matrices: products and the usual projection, view and model matrices.
#include "engine/render/Mat4.h"

#include <cmath>

namespace engine {

// Builds and applies column-major matrices for column vectors. The builders start from the
// identity that a new Mat4 holds and overwrite just the entries they need, so translations sit in
// entries 12 to 14. The results are combined with operator*, whose right-hand factor acts first,
// and transformPoint() applies one to a point on the CPU.
Mat4 Mat4::translation(float x, float y, float z) {
  Mat4 result;
  result.m[12] = x;
  result.m[13] = y;
  result.m[14] = z;
  return result;
}

Mat4 Mat4::scaling(float x, float y, float z) {
  Mat4 result;
  result.m[0] = x;
  result.m[5] = y;
  result.m[10] = z;
  return result;
}

Mat4 Mat4::rotation(float degrees, float x, float y, float z) {
  const float length = std::sqrt(x * x + y * y + z * z);
  // A zero axis has no direction to normalise, so it yields no rotation.
  if (length == 0.f) return identity();
  x /= length;
  y /= length;
  z /= length;
  const float radians = degrees * 3.14159265358979f / 180.f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const float t = 1.f - c;
  Mat4 result;
  result.m[0] = t * x * x + c;
  result.m[1] = t * x * y + s * z;
  result.m[2] = t * x * z - s * y;
  result.m[4] = t * x * y - s * z;
  result.m[5] = t * y * y + c;
  result.m[6] = t * y * z + s * x;
  result.m[8] = t * x * z + s * y;
  result.m[9] = t * y * z - s * x;
  result.m[10] = t * z * z + c;
  return result;
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  Mat4 result;
  // Scale and shift map left to -1 and right to 1. With left 0 and right 480, m[0] is 2/480 and
  // m[12] is -1, so x = 240 lands on 0.
  result.m[0] = 2.f / (right - left);
  result.m[5] = 2.f / (top - bottom);
  result.m[10] = -2.f / (farPlane - nearPlane);
  result.m[12] = -(right + left) / (right - left);
  result.m[13] = -(top + bottom) / (top - bottom);
  result.m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return result;
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  // Cotangent of half the angle: dividing by 360 halves the degrees while turning them into
  // radians. A field of view of 90 degrees gives 1.
  const float f = 1.f / std::tan(fovYDegrees * 3.14159265358979f / 360.f);
  Mat4 result;
  result.m[0] = f / aspect;
  result.m[5] = f;
  result.m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
  // Together with the zero in m[15] this makes w equal to -z, so the later division shrinks what
  // lies further away.
  result.m[11] = -1.f;
  result.m[14] = 2.f * farPlane * nearPlane / (nearPlane - farPlane);
  result.m[15] = 0.f;
  return result;
}

Mat4 Mat4::lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX,
                  float upY, float upZ) {
  float fx = centerX - eyeX, fy = centerY - eyeY, fz = centerZ - eyeZ;
  float fl = std::sqrt(fx * fx + fy * fy + fz * fz);
  if (fl == 0.f) return identity();
  fx /= fl;
  fy /= fl;
  fz /= fl;
  // side = forward × up, then the true up = side × forward.
  float sx = fy * upZ - fz * upY, sy = fz * upX - fx * upZ, sz = fx * upY - fy * upX;
  float sl = std::sqrt(sx * sx + sy * sy + sz * sz);
  // An up vector parallel to the view direction, or a zero one, leaves no sideways axis, so the
  // identity is returned.
  if (sl == 0.f) return identity();
  sx /= sl;
  sy /= sl;
  sz /= sl;
  const float ux = sy * fz - sz * fy, uy = sz * fx - sx * fz, uz = sx * fy - sy * fx;
  Mat4 result;
  result.m[0] = sx;
  result.m[4] = sy;
  result.m[8] = sz;
  result.m[1] = ux;
  result.m[5] = uy;
  result.m[9] = uz;
  result.m[2] = -fx;
  result.m[6] = -fy;
  result.m[10] = -fz;
  // The translation is the eye position projected on each axis and negated, which moves the eye to
  // the origin. The z row already holds the reversed forward axis, so its term comes out positive.
  result.m[12] = -(sx * eyeX + sy * eyeY + sz * eyeZ);
  result.m[13] = -(ux * eyeX + uy * eyeY + uz * eyeZ);
  result.m[14] = fx * eyeX + fy * eyeY + fz * eyeZ;
  return result;
}

Mat4 Mat4::fromAffine(const CCAffineTransform& t) {
  Mat4 result;
  result.m[0] = t.a;
  result.m[1] = t.b;
  result.m[4] = t.c;
  result.m[5] = t.d;
  result.m[12] = t.tx;
  result.m[13] = t.ty;
  return result;
}

Mat4 Mat4::operator*(const Mat4& other) const {
  Mat4 result;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.f;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * other.at(k, column);
      // Written to a separate result, since both factors are still being read; a matrix can
      // therefore be multiplied by itself.
      result.m[column * 4 + row] = sum;
    }
  }
  return result;
}

// Compares exactly, without a tolerance, so matrices that differ only by rounding count as
// different.
bool Mat4::operator==(const Mat4& other) const {
  for (int i = 0; i < 16; ++i) {
    if (m[i] != other.m[i]) return false;
  }
  return true;
}

void Mat4::transformPoint(float& x, float& y, float& z) const {
  // All four sums are formed before x, y and z are overwritten, as each sum needs the original
  // values.
  const float rx = m[0] * x + m[4] * y + m[8] * z + m[12];
  const float ry = m[1] * x + m[5] * y + m[9] * z + m[13];
  const float rz = m[2] * x + m[6] * y + m[10] * z + m[14];
  const float rw = m[3] * x + m[7] * y + m[11] * z + m[15];
  // A w of 0 is replaced by 1, which leaves the sums undivided instead of producing infinities.
  const float w = rw == 0.f ? 1.f : rw;
  x = rx / w;
  y = ry / w;
  z = rz / w;
}

}  // namespace engine
