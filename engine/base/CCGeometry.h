// @file Points, sizes and rectangles in points, and the vector helpers on them.
#pragma once

#include <cmath>

// Value types for 2D layout maths, with free functions on top of them. A rectangle is built from a
// point and a size, so its comparison hands over to theirs, and its edges are worked out from
// origin plus size on each call. The ccp helpers wrap or extend the point operators and return new
// values; among the methods, only the set ones change an object. Angles are in radians.
class CCPoint {
 public:
  constexpr CCPoint() = default;
  constexpr CCPoint(float px, float py) : x(px), y(py) {}

  void setPoint(float px, float py) { x = px; y = py; }
  bool equals(const CCPoint& other) const { return x == other.x && y == other.y; }
  // Each axis is checked on its own, so the accepted area is a square, not a circle: (0, 0) and
  // (3, 4) match with a variance of 4 although they are 5 apart.
  bool fuzzyEquals(const CCPoint& other, float variance) const {
    return std::fabs(x - other.x) <= variance && std::fabs(y - other.y) <= variance;
  }
  float getLength() const { return std::sqrt(x * x + y * y); }
  float getDistance(const CCPoint& other) const { return (*this - other).getLength(); }
  float getAngle() const { return std::atan2(y, x); }

  CCPoint operator+(const CCPoint& o) const { return CCPoint(x + o.x, y + o.y); }
  CCPoint operator-(const CCPoint& o) const { return CCPoint(x - o.x, y - o.y); }
  CCPoint operator-() const { return CCPoint(-x, -y); }
  CCPoint operator*(float s) const { return CCPoint(x * s, y * s); }
  CCPoint operator/(float s) const { return CCPoint(x / s, y / s); }
  bool operator==(const CCPoint& o) const { return equals(o); }
  bool operator!=(const CCPoint& o) const { return !equals(o); }

  float x { 0 };
  float y { 0 };
};

class CCSize {
 public:
  constexpr CCSize() = default;
  constexpr CCSize(float w, float h) : width(w), height(h) {}

  void setSize(float w, float h) { width = w; height = h; }
  bool equals(const CCSize& other) const { return width == other.width && height == other.height; }
  CCSize operator*(float s) const { return CCSize(width * s, height * s); }
  CCSize operator/(float s) const { return CCSize(width / s, height / s); }
  CCSize operator+(const CCSize& o) const { return CCSize(width + o.width, height + o.height); }
  CCSize operator-(const CCSize& o) const { return CCSize(width - o.width, height - o.height); }
  bool operator==(const CCSize& o) const { return equals(o); }
  bool operator!=(const CCSize& o) const { return !equals(o); }

  float width { 0 };
  float height { 0 };
};

class CCRect {
 public:
  constexpr CCRect() = default;
  constexpr CCRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

  void setRect(float x, float y, float w, float h) { origin.setPoint(x, y); size.setSize(w, h); }
  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height / 2; }
  float getMaxY() const { return origin.y + size.height; }
  bool equals(const CCRect& other) const { return origin.equals(other.origin) && size.equals(other.size); }
  // Edges included, as the engine tests touches.
  bool containsPoint(const CCPoint& p) const {
    // A negative width or height puts the maximum below the minimum, so no point matches.
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Looks for a gap on either axis and negates the answer. The comparisons are strict, so sharing
  // an edge counts: x from 0 to 10 meets x from 10 to 15.
  bool intersectsRect(const CCRect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  bool operator==(const CCRect& o) const { return equals(o); }

  CCPoint origin;
  CCSize size;
};

constexpr CCPoint CCPointZero {};
constexpr CCSize CCSizeZero {};
constexpr CCRect CCRectZero {};

inline CCPoint ccp(float x, float y) { return CCPoint(x, y); }
inline CCPoint CCPointMake(float x, float y) { return CCPoint(x, y); }
inline CCSize CCSizeMake(float w, float h) { return CCSize(w, h); }
inline CCRect CCRectMake(float x, float y, float w, float h) { return CCRect(x, y, w, h); }

inline CCPoint ccpAdd(const CCPoint& a, const CCPoint& b) { return a + b; }
inline CCPoint ccpSub(const CCPoint& a, const CCPoint& b) { return a - b; }
inline CCPoint ccpNeg(const CCPoint& a) { return -a; }
inline CCPoint ccpMult(const CCPoint& a, float s) { return a * s; }
inline CCPoint ccpMidpoint(const CCPoint& a, const CCPoint& b) { return (a + b) * 0.5f; }
inline float ccpDot(const CCPoint& a, const CCPoint& b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies counter-clockwise of a with y pointing up: (1, 0) and (0, 1) give 1,
// swapped they give -1.
inline float ccpCross(const CCPoint& a, const CCPoint& b) { return a.x * b.y - a.y * b.x; }
inline float ccpLength(const CCPoint& a) { return a.getLength(); }
inline float ccpDistance(const CCPoint& a, const CCPoint& b) { return a.getDistance(b); }
inline CCPoint ccpNormalize(const CCPoint& a) {
  float length = a.getLength();
  // A zero vector has no direction and dividing by its length would give NaN, so the unit x vector
  // stands in. Otherwise (3, 4) has length 5 and becomes (0.6, 0.8).
  return length == 0 ? CCPoint(1, 0) : a / length;
}
// t is not clamped: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 runs past b to (15, 30).
inline CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float t) { return a * (1.f - t) + b * t; }
inline CCPoint ccpCompMult(const CCPoint& a, const CCPoint& b) { return CCPoint(a.x * b.x, a.y * b.y); }
inline float ccpToAngle(const CCPoint& a) { return std::atan2(a.y, a.x); }
inline CCPoint ccpForAngle(float angle) { return CCPoint(std::cos(angle), std::sin(angle)); }
inline CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle) {
  // The formula turns around (0, 0), so the pivot is taken off first and added back last. With v
  // (2, 1), pivot (1, 1) and a quarter turn, r is (1, 0), turns into (0, 1) and ends at (1, 2).
  CCPoint r = v - pivot;
  float c = std::cos(angle), s = std::sin(angle);
  return CCPoint(r.x * c - r.y * s, r.x * s + r.y * c) + pivot;
}
