// @file The byte layout of each property type.
#include "engine/layout/CCBPropertyLayout.h"

#include "engine/layout/CCBFormat.h"

namespace engine {

namespace {

using Kind = CCBPropertyLayout::Kind;

constexpr CCBPropertyLayout::Field F0 { Kind::Float, 0 }, F1 { Kind::Float, 1 }, F2 { Kind::Float, 2 },
    F3 { Kind::Float, 3 }, F4 { Kind::Float, 4 }, F5 { Kind::Float, 5 }, F6 { Kind::Float, 6 }, F7 { Kind::Float, 7 };
constexpr CCBPropertyLayout::Field U0 { Kind::UInt, 0 }, U1 { Kind::UInt, 1 }, U2 { Kind::UInt, 2 };
constexpr CCBPropertyLayout::Field S0 { Kind::SInt, 0 };
constexpr CCBPropertyLayout::Field T0 { Kind::String, 0 }, T1 { Kind::String, 1 };
constexpr CCBPropertyLayout::Field B0 { Kind::Byte, 0 }, B1 { Kind::Byte, 1 }, B2 { Kind::Byte, 2 };

// Indexed by type code (see CCBDocument.h for what each slot means).
const CCBPropertyLayout kLayouts[kCCBPropTypeCount] = {
  { { F0, F1, U0 }, 3, 2 },                  // Position: x, y, position type
  { { F0, F1, U0 }, 3, 3 },                  // Size: w, h, size type
  { { F0, F1 }, 2, 2 },                      // Point
  { { F0, F1 }, 2, 2 },                      // PointLock
  { { F0, F1, U0 }, 3, 2 },                  // ScaleLock: x, y, scale type
  { { F0 }, 1, 1 },                          // Degrees
  { { S0 }, 1, 1 },                          // Integer
  { { F0 }, 1, 1 },                          // Float
  { { F0, F1 }, 2, 2 },                      // FloatVar: value, variance
  { { B0 }, 1, 1 },                          // Check
  { { T0, T1 }, 2, 2 },                      // SpriteFrame: sheet, frame
  { { T0 }, 1, 1 },                          // Texture
  { { B0 }, 1, 1 },                          // Byte
  { { B0, B1, B2 }, 3, 3 },                  // Color3
  { { F0, F1, F2, F3, F4, F5, F6, F7 }, 8, 8 },  // Color4FVar: colour, then variances
  { { B0, B1 }, 2, 2 },                      // Flip: x, y
  { { U0, U1 }, 2, 2 },                      // Blendmode: src, dst
  { { T0 }, 1, 1 },                          // FntFile
  { { T0 }, 1, 1 },                          // Text
  { { T0 }, 1, 1 },                          // FontTTF
  { { S0 }, 1, 1 },                          // IntegerLabeled
  { { T0, U1 }, 2, 2 },                      // Block: selector, target
  { { T0, T1 }, 2, 2 },                      // Animation: file, name
  { { T0 }, 1, 1 },                          // CCBFile
  { { T0 }, 1, 1 },                          // String
  { { T0, U1, U2 }, 3, 3 },                  // BlockCCControl: selector, target, event mask
  { { F0, U0 }, 2, 2 },                      // FloatScale: value, scale type
  { { F0, F1 }, 2, 2 },                      // FloatXY
};

}  // namespace

const CCBPropertyLayout* CCBPropertyLayout::of(uint32_t type) {
  return type < static_cast<uint32_t>(kCCBPropTypeCount) ? &kLayouts[type] : nullptr;
}

}  // namespace engine
