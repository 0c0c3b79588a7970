// @file Affine transform arithmetic.
#include "engine/base/ccTypes.h"

#include <algorithm>
#include <cmath>

// Does the arithmetic of 2-D affine transforms on points, sizes and rectangles. Inputs are left
// untouched and each result is a new value. Translate, Rotate and Scale make their step act on a
// point before t does, whereas Concat applies its arguments from left to right.
CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
  return CCAffineTransform { a, b, c, d, tx, ty };
}

CCAffineTransform CCAffineTransformMakeIdentity() {
  return CCAffineTransform {};
}

CCPoint CCPointApplyAffineTransform(const CCPoint& p, const CCAffineTransform& t) {
  return CCPoint(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

CCSize CCSizeApplyAffineTransform(const CCSize& s, const CCAffineTransform& t) {
  // A size has no position, so tx and ty are left out. A mirroring transform can make the result
  // negative.
  return CCSize(t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height);
}

CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t) {
  // Under rotation any corner can become an extreme, so all four are mapped and their upright
  // bounding box is returned. A 2 by 1 rectangle at the origin, turned by 90 degrees, spans x from
  // -1 to 0 and y from 0 to 2.
  const CCPoint corners[4] = {
    CCPointApplyAffineTransform(CCPoint(rect.getMinX(), rect.getMinY()), t),
    CCPointApplyAffineTransform(CCPoint(rect.getMaxX(), rect.getMinY()), t),
    CCPointApplyAffineTransform(CCPoint(rect.getMinX(), rect.getMaxY()), t),
    CCPointApplyAffineTransform(CCPoint(rect.getMaxX(), rect.getMaxY()), t),
  };
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const CCPoint& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return CCRect(minX, minY, maxX - minX, maxY - minY);
}

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty) {
  // The offset passes through t's linear part: with a = 2 and tx = 5, moving by 10 gives tx = 25.
  return CCAffineTransform { t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty };
}

CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float angle) {
  float s = std::sin(angle), c = std::cos(angle);
  return CCAffineTransform { t.a * c + t.c * s, t.b * c + t.d * s, t.c * c - t.a * s, t.d * c - t.b * s, t.tx, t.ty };
}

CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy) {
  return CCAffineTransform { t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty };
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2) {
  return CCAffineTransform {
    t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
    t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
    t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty,
  };
}

CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t) {
  float determinant = t.a * t.d - t.b * t.c;
  // Without an inverse, as after scaling by 0, t comes back unchanged.
  if (determinant == 0) return t;
  float inv = 1.0f / determinant;
  return CCAffineTransform {
    inv * t.d, -inv * t.b, -inv * t.c, inv * t.a,
    inv * (t.c * t.ty - t.d * t.tx), inv * (t.b * t.tx - t.a * t.ty),
  };
}

bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1, const CCAffineTransform& t2) {
  return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}
