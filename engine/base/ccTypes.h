// @file Colours, blend functions, affine transforms and the engine's small value types.
#pragma once

#include <cstdint>

#include "engine/base/CCGeometry.h"

using GLubyte = unsigned char;
using GLenum = unsigned int;
using GLfloat = float;
using GLint = int;
using GLuint = unsigned int;

struct ccColor3B {
  GLubyte r { 0 }, g { 0 }, b { 0 };
  bool operator==(const ccColor3B& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const ccColor3B& o) const { return !(*this == o); }
};

// Defaults to fully transparent black, since alpha starts at 0 as well.
struct ccColor4B {
  GLubyte r { 0 }, g { 0 }, b { 0 }, a { 0 };
  bool operator==(const ccColor4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Channels as fractions: the conversions below map byte 255 to 1.0.
struct ccColor4F {
  GLfloat r { 0 }, g { 0 }, b { 0 }, a { 0 };
};

inline ccColor3B ccc3(GLubyte r, GLubyte g, GLubyte b) { return ccColor3B { r, g, b }; }
inline ccColor4B ccc4(GLubyte r, GLubyte g, GLubyte b, GLubyte a) { return ccColor4B { r, g, b, a }; }
inline ccColor4F ccc4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { return ccColor4F { r, g, b, a }; }
// A ccColor3B has no alpha, so the result is made opaque.
inline ccColor4F ccc4FFromccc3B(ccColor3B c) { return ccColor4F { c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f }; }
inline ccColor4F ccc4FFromccc4B(ccColor4B c) {
  return ccColor4F { c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f };
}
inline ccColor4B ccc4BFromccc4F(ccColor4F c) {
  // The cast drops the fraction, so 0.5 becomes 127.5 and then 127. Channels must lie between 0
  // and 1: converting a float that does not fit a byte is undefined in C++.
  return ccColor4B { static_cast<GLubyte>(c.r * 255), static_cast<GLubyte>(c.g * 255),
                     static_cast<GLubyte>(c.b * 255), static_cast<GLubyte>(c.a * 255) };
}

constexpr ccColor3B ccWHITE { 255, 255, 255 };
constexpr ccColor3B ccYELLOW { 255, 255, 0 };
constexpr ccColor3B ccBLUE { 0, 0, 255 };
constexpr ccColor3B ccGREEN { 0, 255, 0 };
constexpr ccColor3B ccRED { 255, 0, 0 };
constexpr ccColor3B ccMAGENTA { 255, 0, 255 };
constexpr ccColor3B ccBLACK { 0, 0, 0 };
constexpr ccColor3B ccORANGE { 255, 127, 0 };
constexpr ccColor3B ccGRAY { 166, 166, 166 };

// GL blend factors, spelled as numbers so that game code compiles without GL headers.
constexpr GLenum CC_GL_ZERO = 0;
constexpr GLenum CC_GL_ONE = 1;
// Weights a colour by the source alpha, which suits images whose colours are not already
// multiplied by it.
constexpr GLenum CC_GL_SRC_ALPHA = 0x0302;
constexpr GLenum CC_GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr GLenum CC_GL_DST_COLOR = 0x0306;

// The defaults suit premultiplied colours: the source is added as it is and the destination is
// weighted by one minus the source alpha. At alpha 0.25, 75% of the destination remains.
struct ccBlendFunc {
  GLenum src { CC_GL_ONE };
  GLenum dst { CC_GL_ONE_MINUS_SRC_ALPHA };
};

// The blend of premultiplied images, the engine's default.
constexpr ccBlendFunc kCCBlendFuncDisable { CC_GL_ONE, CC_GL_ZERO };

struct ccTex2F {
  GLfloat u { 0 }, v { 0 };
};

// 2-D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct CCAffineTransform {
  // These defaults are the identity, which CCAffineTransformMakeIdentity relies on when it returns
  // an empty initializer. The pair (a, b) is where the x unit vector lands, and (c, d) the y unit
  // vector.
  float a { 1 }, b { 0 }, c { 0 }, d { 1 };
  float tx { 0 }, ty { 0 };
};

CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
CCAffineTransform CCAffineTransformMakeIdentity();
CCPoint CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t);
CCSize CCSizeApplyAffineTransform(const CCSize& size, const CCAffineTransform& t);
// The result is an upright box, so after a rotation, mapping it back through the inverse can give
// a larger rectangle than the first.
CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t);
// In a chain of these three calls, the last one acts on points first. From the identity,
// translating by 10 and then scaling by 2 takes x = 1 to 12; scaling first and then translating
// takes it to 22.
CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty);
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& t, float angle);
CCAffineTransform CCAffineTransformScale(const CCAffineTransform& t, float sx, float sy);
// t1 applied first, then t2.
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2);
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);
// Compares exactly, with no tolerance, so two transforms that differ only by rounding are unequal.
bool CCAffineTransformEqualToTransform(const CCAffineTransform& t1, const CCAffineTransform& t2);

// Text alignment of labels.
enum CCTextAlignment { kCCTextAlignmentLeft, kCCTextAlignmentCenter, kCCTextAlignmentRight };
enum CCVerticalTextAlignment {
  kCCVerticalTextAlignmentTop,
  kCCVerticalTextAlignmentCenter,
  kCCVerticalTextAlignmentBottom
};

// The factor is pi / 180. CCAffineTransformRotate takes radians, so angles in degrees go through
// here first.
inline float CC_DEGREES_TO_RADIANS(float degrees) { return degrees * 0.01745329252f; }
inline float CC_RADIANS_TO_DEGREES(float radians) { return radians * 57.29577951f; }
