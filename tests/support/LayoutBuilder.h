// @file Writes real compiled layout bytes from a description in code, for tests that go through the real reader.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/layout/CCBDocument.h"
#include "engine/layout/CCBFormat.h"

namespace testsupport {

class TempDir;

// A keyframe of an animated property. The value fields used depend on the property's type,
// as in a layout file: x/y for position, scale and skew; x for rotation; flag for visibility;
// byte for opacity; rgb for colour; sheet/frame for a sprite frame.
struct LayoutKeyframe {
  static LayoutKeyframe point(float time, float x, float y, int easing = kCCBKeyframeEasingLinear, float option = 0);
  static LayoutKeyframe degrees(float time, float value, int easing = kCCBKeyframeEasingLinear, float option = 0);
  // Visibility keys are instant in the editor's output.
  static LayoutKeyframe check(float time, bool value, int easing = kCCBKeyframeEasingInstant);
  static LayoutKeyframe byte(float time, unsigned char value, int easing = kCCBKeyframeEasingLinear);
  static LayoutKeyframe color(float time, unsigned char r, unsigned char g, unsigned char b,
                              int easing = kCCBKeyframeEasingLinear);
  static LayoutKeyframe frame(float time, const std::string& sheet, const std::string& frame,
                              int easing = kCCBKeyframeEasingInstant);

  float time { 0 };
  int easing { kCCBKeyframeEasingLinear };
  float option { 0 };
  float x { 0 };
  float y { 0 };
  bool flag { false };
  unsigned char bytes[3] {};
  std::string sheet;
  std::string frameName;
};

// One node of a layout: class, member, properties (regular, then custom), animations, children.
// Property setters append records in call order; a name may be given twice (the reader applies both).
class LayoutNode {
 public:
  explicit LayoutNode(const std::string& className);

  // Member assignment: to the owner (kCCBTargetTypeOwner) or the document root.
  LayoutNode& member(const std::string& name, int target = kCCBTargetTypeOwner);
  // Scripting documents only: the root's controller name.
  LayoutNode& controller(const std::string& name);

  // Common properties of every kind.
  LayoutNode& position(float x, float y, int positionType = kCCBPositionTypeRelativeBottomLeft);
  LayoutNode& contentSize(float width, float height, int sizeType = kCCBSizeTypeAbsolute);
  LayoutNode& anchorPoint(float x, float y);
  LayoutNode& scale(float x, float y, int scaleType = kCCBScaleTypeAbsolute);
  LayoutNode& rotation(float degrees);
  LayoutNode& skew(float x, float y);
  LayoutNode& tag(int tag);
  LayoutNode& visible(bool visible);
  LayoutNode& ignoreAnchorPointForPosition(bool ignore);

  // Properties by type code, with the property's name.
  LayoutNode& propPosition(const std::string& name, float x, float y, int positionType);
  LayoutNode& propSize(const std::string& name, float width, float height, int sizeType);
  LayoutNode& propPoint(const std::string& name, float x, float y);
  LayoutNode& propPointLock(const std::string& name, float x, float y);
  LayoutNode& propScaleLock(const std::string& name, float x, float y, int scaleType);
  LayoutNode& propDegrees(const std::string& name, float degrees);
  LayoutNode& propInteger(const std::string& name, int value);
  LayoutNode& propFloat(const std::string& name, float value);
  LayoutNode& propFloatVar(const std::string& name, float value, float variance);
  LayoutNode& propCheck(const std::string& name, bool value);
  LayoutNode& propSpriteFrame(const std::string& name, const std::string& sheet, const std::string& frame);
  LayoutNode& propTexture(const std::string& name, const std::string& file);
  LayoutNode& propByte(const std::string& name, unsigned char value);
  LayoutNode& propColor3(const std::string& name, unsigned char r, unsigned char g, unsigned char b);
  // r, g, b, a, then the variances of r, g, b, a.
  LayoutNode& propColor4FVar(const std::string& name, const std::vector<float>& components);
  LayoutNode& propFlip(const std::string& name, bool flipX, bool flipY);
  LayoutNode& propBlendFunc(const std::string& name, unsigned src, unsigned dst);
  LayoutNode& propFntFile(const std::string& name, const std::string& file);
  LayoutNode& propText(const std::string& name, const std::string& text);
  LayoutNode& propFontTTF(const std::string& name, const std::string& font);
  LayoutNode& propIntegerLabeled(const std::string& name, int value);
  LayoutNode& propBlock(const std::string& name, const std::string& selector, int target);
  LayoutNode& propAnimation(const std::string& name, const std::string& file, const std::string& animation);
  // The sub-file's source path, as the editor stores it ("ccb/Sub.ccb").
  LayoutNode& propCCBFile(const std::string& name, const std::string& file);
  LayoutNode& propString(const std::string& name, const std::string& text);
  LayoutNode& propBlockCCControl(const std::string& name, const std::string& selector, int target, int eventMask);
  LayoutNode& propFloatScale(const std::string& name, float value, int scaleType);
  LayoutNode& propFloatXY(const std::string& name, float x, float y);
  // Sets the platform of the property added last (0 all, 1 touch, 2 desktop).
  LayoutNode& onPlatform(int platform);

  // Custom properties: the extra records after the regular ones.
  LayoutNode& customInt(const std::string& name, int value);
  LayoutNode& customFloat(const std::string& name, float value);
  LayoutNode& customBool(const std::string& name, bool value);
  LayoutNode& customString(const std::string& name, const std::string& value);

  // Keyframes of a property in a sequence (by id); `type` is the property's type code.
  LayoutNode& animate(int sequenceId, const std::string& property, int type, const std::vector<LayoutKeyframe>& keys);

  LayoutNode& child(const LayoutNode& child);

 private:
  friend class LayoutBuilder;

  struct Property {
    uint32_t type { 0 };
    std::string name;
    unsigned char platform { 0 };
    bool extra { false };
    engine::CCBPropertyValue value;
    std::string strings[2];
  };
  struct Animation {
    int sequenceId { 0 };
    std::string property;
    int type { 0 };
    std::vector<LayoutKeyframe> keys;
  };

  Property& add(uint32_t type, const std::string& name);

  std::string m_className;
  std::string m_controller;
  int m_memberType { kCCBTargetTypeNone };
  std::string m_memberName;
  std::vector<Property> m_properties;
  std::vector<Animation> m_animations;
  std::vector<LayoutNode> m_children;
};

// A node of that class bound to the document root's member `name`.
LayoutNode documentMember(const std::string& className, const std::string& name);
// A sub-file node ("CCBFile") bound to the document root's member `name`, reading the layout `file`.
LayoutNode documentSubFile(const std::string& name, const std::string& file);

// A whole layout: header flag, sequences with their channels, auto-play, and the root node.
class LayoutBuilder {
 public:
  LayoutBuilder& scripting(bool jsControlled);
  // Adds a sequence; ids default to the order of addition (0, 1, ...). `chainedId` -1 is none.
  LayoutBuilder& sequence(const std::string& name, float duration, int chainedId = -1, int id = -1);
  // A callback keyframe in the sequence with that id; target 1 document root, 2 owner.
  LayoutBuilder& callback(int sequenceId, float time, const std::string& selector, int target = kCCBTargetTypeDocumentRoot);
  LayoutBuilder& sound(int sequenceId, float time, const std::string& file, float pitch = 1, float pan = 0, float gain = 1);
  // -1 (the default) for none.
  LayoutBuilder& autoPlay(int sequenceId);
  LayoutBuilder& root(const LayoutNode& node);

  // The layout as data, strings interned in first-use order ("" first).
  engine::CCBDocument document() const;
  std::vector<unsigned char> bytes() const;
  // Writes the bytes under the folder and returns the full path.
  std::string writeTo(const TempDir& dir, const std::string& relative) const;

 private:
  // Interns texts in first-use order, the empty text first.
  class Strings {
   public:
    Strings() { index(""); }
    uint32_t index(const std::string& text);
    std::vector<std::string> take() { return std::move(m_texts); }

   private:
    std::map<std::string, uint32_t> m_indices;
    std::vector<std::string> m_texts;
  };

  void addNode(const LayoutNode& node, engine::CCBNodeRecord& out, Strings& strings) const;

  bool m_jsControlled { false };
  std::vector<engine::CCBSequenceRecord> m_sequences;
  std::vector<std::string> m_sequenceNames;
  struct Callback {
    int sequenceId;
    float time;
    std::string selector;
    int target;
  };
  struct Sound {
    int sequenceId;
    float time;
    std::string file;
    float pitch, pan, gain;
  };
  std::vector<Callback> m_callbacks;
  std::vector<Sound> m_sounds;
  int m_autoPlay { -1 };
  // An empty node until root() is called.
  LayoutNode m_root { "CCNode" };
};

}  // namespace testsupport
