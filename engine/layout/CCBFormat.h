// @file Codes of the compiled layout format: header, property types, coordinate types, targets, easings.
#pragma once

// The four magic bytes at the start of every compiled layout ("ccbi" as a little-endian word).
constexpr unsigned char kCCBMagic[4] = { 'i', 'b', 'c', 'c' };
// The only format version the reader accepts.
constexpr int kCCBVersion = 5;

// Property type codes; a property's bytes depend only on its code.
enum CCBPropType {
  kCCBPropTypePosition = 0,
  kCCBPropTypeSize = 1,
  kCCBPropTypePoint = 2,
  kCCBPropTypePointLock = 3,
  kCCBPropTypeScaleLock = 4,
  kCCBPropTypeDegrees = 5,
  kCCBPropTypeInteger = 6,
  kCCBPropTypeFloat = 7,
  kCCBPropTypeFloatVar = 8,
  kCCBPropTypeCheck = 9,
  kCCBPropTypeSpriteFrame = 10,
  kCCBPropTypeTexture = 11,
  kCCBPropTypeByte = 12,
  kCCBPropTypeColor3 = 13,
  kCCBPropTypeColor4FVar = 14,
  kCCBPropTypeFlip = 15,
  kCCBPropTypeBlendmode = 16,
  kCCBPropTypeFntFile = 17,
  kCCBPropTypeText = 18,
  kCCBPropTypeFontTTF = 19,
  kCCBPropTypeIntegerLabeled = 20,
  kCCBPropTypeBlock = 21,
  kCCBPropTypeAnimation = 22,
  kCCBPropTypeCCBFile = 23,
  kCCBPropTypeString = 24,
  kCCBPropTypeBlockCCControl = 25,
  kCCBPropTypeFloatScale = 26,
  kCCBPropTypeFloatXY = 27,
};
constexpr int kCCBPropTypeCount = 28;

// Float tags: the first four stand for a constant, 4 is a following sint, 5 and above four raw bytes.
enum CCBFloatType {
  kCCBFloat0 = 0,
  kCCBFloat1 = 1,
  kCCBFloatMinus1 = 2,
  kCCBFloat05 = 3,
  kCCBFloatInteger = 4,
  kCCBFloatFull = 5,
};

// Which platforms a property applies to.
enum CCBPlatform {
  kCCBPlatformAll = 0,
  kCCBPlatformIOS = 1,
  kCCBPlatformMac = 2,
};

// Who receives a member or a selector.
enum CCBTargetType {
  kCCBTargetTypeNone = 0,
  kCCBTargetTypeDocumentRoot = 1,
  kCCBTargetTypeOwner = 2,
};

enum CCBPositionType {
  kCCBPositionTypeRelativeBottomLeft = 0,
  kCCBPositionTypeRelativeTopLeft = 1,
  kCCBPositionTypeRelativeTopRight = 2,
  kCCBPositionTypeRelativeBottomRight = 3,
  kCCBPositionTypePercent = 4,
  kCCBPositionTypeMultiplyResolution = 5,
};

enum CCBSizeType {
  kCCBSizeTypeAbsolute = 0,
  kCCBSizeTypePercent = 1,
  kCCBSizeTypeRelativeContainer = 2,
  kCCBSizeTypeHorizontalPercent = 3,
  kCCBSizeTypeVerticalPercent = 4,
  kCCBSizeTypeMultiplyResolution = 5,
};

enum CCBScaleType {
  kCCBScaleTypeAbsolute = 0,
  kCCBScaleTypeMultiplyResolution = 1,
};

// Easing of a keyframe segment; unknown codes run linear.
enum CCBKeyframeEasing {
  kCCBKeyframeEasingInstant = 0,
  kCCBKeyframeEasingLinear = 1,
  kCCBKeyframeEasingCubicIn = 2,
  kCCBKeyframeEasingCubicOut = 3,
  kCCBKeyframeEasingCubicInOut = 4,
  kCCBKeyframeEasingElasticIn = 5,
  kCCBKeyframeEasingElasticOut = 6,
  kCCBKeyframeEasingElasticInOut = 7,
  kCCBKeyframeEasingBounceIn = 8,
  kCCBKeyframeEasingBounceOut = 9,
  kCCBKeyframeEasingBounceInOut = 10,
  kCCBKeyframeEasingBackIn = 11,
  kCCBKeyframeEasingBackOut = 12,
  kCCBKeyframeEasingBackInOut = 13,
};

// True for the easings whose keyframes carry an option float (cubic power, elastic period).
inline bool CCBEasingHasOption(int easing) {
  return easing >= kCCBKeyframeEasingCubicIn && easing <= kCCBKeyframeEasingElasticInOut;
}
