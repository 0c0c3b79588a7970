// @file A compiled layout decoded as plain data: header, string cache, sequences and the node records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One decoded value, laid out by its property type:
//   floats   Position, Size, Point, PointLock, ScaleLock, FloatXY: x/w, y/h;
//            Degrees, Float, FloatScale: [0]; FloatVar: value, variance;
//            Color4FVar: r, g, b, a, then the variances of r, g, b, a
//   ints     Position posType, Size sizeType, ScaleLock and FloatScale scaleType: [0];
//            Integer, IntegerLabeled: [0]; Blendmode: src, dst;
//            Block: [1] target; BlockCCControl: [1] target, [2] event mask
//   strings  (string-cache indices) SpriteFrame: sheet, frame; Animation: file, name;
//            Texture, FntFile, Text, FontTTF, CCBFile, String: [0]; Block, BlockCCControl: [0] selector
//   bytes    Check, Byte: [0]; Color3: r, g, b; Flip: x, y
struct CCBPropertyValue {
  float floats[8] {};
  int64_t ints[3] {};
  uint32_t strings[2] {};
  unsigned char bytes[3] {};
};

struct CCBKeyframeRecord {
  float time { 0 };
  uint32_t easing { 0 };
  float easingOption { 0 };
  CCBPropertyValue value;
};

// A property animated in one sequence.
struct CCBAnimatedPropertyRecord {
  uint32_t name { 0 };
  uint32_t type { 0 };
  std::vector<CCBKeyframeRecord> keyframes;
};

struct CCBNodeSequenceRecord {
  uint32_t sequenceId { 0 };
  std::vector<CCBAnimatedPropertyRecord> properties;
};

struct CCBPropertyRecord {
  uint32_t type { 0 };
  uint32_t name { 0 };
  unsigned char platform { 0 };
  // True for the records after the node's regular ones (a custom class's custom properties).
  bool extra { false };
  CCBPropertyValue value;
};

struct CCBNodeRecord {
  uint32_t className { 0 };
  // Only in scripting documents; index 0 otherwise.
  uint32_t controllerName { 0 };
  uint32_t memberType { 0 };
  // Only when memberType is not 0; index 0 otherwise.
  uint32_t memberName { 0 };
  std::vector<CCBNodeSequenceRecord> sequences;
  std::vector<CCBPropertyRecord> properties;
  std::vector<CCBNodeRecord> children;
  // Byte offset of the record, for error messages.
  size_t offset { 0 };
};

struct CCBCallbackRecord {
  float time { 0 };
  uint32_t selector { 0 };
  uint32_t target { 0 };
};

struct CCBSoundRecord {
  float time { 0 };
  uint32_t file { 0 };
  float pitch { 1 };
  float pan { 0 };
  float gain { 1 };
};

struct CCBSequenceRecord {
  float duration { 0 };
  uint32_t name { 0 };
  uint32_t sequenceId { 0 };
  int32_t chainedSequenceId { -1 };
  std::vector<CCBCallbackRecord> callbacks;
  std::vector<CCBSoundRecord> sounds;
};

struct CCBDocument {
  bool jsControlled { false };
  std::vector<std::string> strings;
  std::vector<CCBSequenceRecord> sequences;
  int32_t autoPlaySequenceId { -1 };
  CCBNodeRecord root;
  // Bytes the document took; anything after them is ignored.
  size_t byteCount { 0 };

  // The cached string at an index the parser has checked.
  const std::string& string(uint32_t index) const { return strings[index]; }
  // Counts every node record of the graph.
  size_t nodeCount() const;
};

// Field-by-field equality (floats compared exactly), for round trips.
bool operator==(const CCBPropertyValue& a, const CCBPropertyValue& b);
bool operator==(const CCBKeyframeRecord& a, const CCBKeyframeRecord& b);
bool operator==(const CCBAnimatedPropertyRecord& a, const CCBAnimatedPropertyRecord& b);
bool operator==(const CCBNodeSequenceRecord& a, const CCBNodeSequenceRecord& b);
bool operator==(const CCBPropertyRecord& a, const CCBPropertyRecord& b);
// Compares everything but the byte offset.
bool operator==(const CCBNodeRecord& a, const CCBNodeRecord& b);
bool operator==(const CCBCallbackRecord& a, const CCBCallbackRecord& b);
bool operator==(const CCBSoundRecord& a, const CCBSoundRecord& b);
bool operator==(const CCBSequenceRecord& a, const CCBSequenceRecord& b);
// Compares everything but the byte count.
bool operator==(const CCBDocument& a, const CCBDocument& b);

}  // namespace engine
