// @file The shapes of keyframe and base values: makes them and reads them back.
#pragma once

#include "engine/base/CCGeometry.h"
#include "engine/base/ccTypes.h"

class CCObject;
class CCBValue;

namespace engine {

// Points (position, scale, skew) are an array of two float values, with the coordinate type
// as a third int value in base values; colours are an array of three byte values; the rest
// are single CCBValues (or the sprite frame itself).
class CCBKeyframeValue {
 public:
  static CCBValue* makePoint(float x, float y);
  static CCBValue* makeTypedPoint(float x, float y, int type);
  static CCBValue* makeColor(const ccColor3B& color);

  // Zero for values of another shape.
  static CCPoint readPoint(CCObject* value);
  // The coordinate type of a base value, or `fallback` when it has none.
  static int readType(CCObject* value, int fallback);
  static ccColor3B readColor(CCObject* value);
  static float readFloat(CCObject* value);
  static bool readBool(CCObject* value);
  static unsigned char readByte(CCObject* value);
};

}  // namespace engine
