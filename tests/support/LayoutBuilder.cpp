// @file Writes real compiled layout bytes from a description in code.
#include "tests/support/LayoutBuilder.h"

#include "engine/layout/CCBDocumentWriter.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// ---- keyframes ----

LayoutKeyframe LayoutKeyframe::point(float time, float x, float y, int easing, float option) {
  // The other keyframe kinds start from this one. Except for degrees, they leave x and y at 0 and
  // fill in fields of their own, and the type given to animate() then decides how addNode reads
  // them.
  LayoutKeyframe key;
  key.time = time;
  key.easing = easing;
  key.option = option;
  key.x = x;
  key.y = y;
  return key;
}

LayoutKeyframe LayoutKeyframe::degrees(float time, float value, int easing, float option) {
  // The angle travels in x. addNode writes x to the first float, the same slot that propDegrees
  // uses for a value that is not animated.
  return point(time, value, 0, easing, option);
}

LayoutKeyframe LayoutKeyframe::check(float time, bool value, int easing) {
  LayoutKeyframe key = point(time, 0, 0, easing);
  // The flag is kept apart from the bytes. addNode turns it into 1 or 0 only when the animation's
  // type is kCCBPropTypeCheck and ignores it for other types.
  key.flag = value;
  return key;
}

LayoutKeyframe LayoutKeyframe::byte(float time, unsigned char value, int easing) {
  LayoutKeyframe key = point(time, 0, 0, easing);
  // For a check animation addNode takes the flag in place of this byte, so use this kind with
  // byte-valued types.
  key.bytes[0] = value;
  return key;
}

LayoutKeyframe LayoutKeyframe::color(float time, unsigned char r, unsigned char g, unsigned char b, int easing) {
  LayoutKeyframe key = point(time, 0, 0, easing);
  key.bytes[0] = r;
  key.bytes[1] = g;
  key.bytes[2] = b;
  return key;
}

LayoutKeyframe LayoutKeyframe::frame(float time, const std::string& sheet, const std::string& frame, int easing) {
  LayoutKeyframe key = point(time, 0, 0, easing);
  // The two names reach the document only if the animation's type is kCCBPropTypeSpriteFrame,
  // since addNode adds them to the string table for that type alone.
  key.sheet = sheet;
  key.frameName = frame;
  return key;
}

// ---- nodes ----

LayoutNode::LayoutNode(const std::string& className) : m_className(className) {}

// Target and name belong together: with the target kCCBTargetTypeNone, addNode leaves the name out
// of the record.
LayoutNode& LayoutNode::member(const std::string& name, int target) {
  m_memberType = target;
  m_memberName = name;
  return *this;
}

LayoutNode documentMember(const std::string& className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// Gives a member node that pulls in another layout: the file name goes into its "ccbFile"
// property, and the name is bound on the document root as for any documentMember.
LayoutNode documentSubFile(const std::string& name, const std::string& file) {
  LayoutNode node = documentMember("CCBFile", name);
  node.propCCBFile("ccbFile", file);
  return node;
}

// The name is written only when the builder is set to scripting(true). Otherwise addNode drops it.
LayoutNode& LayoutNode::controller(const std::string& name) {
  m_controller = name;
  return *this;
}

// Adds a property and hands it back for the caller to fill in. Nothing looks for an earlier
// property of the same name, so calling a setter twice gives two records, in the order of the
// calls.
LayoutNode::Property& LayoutNode::add(uint32_t type, const std::string& name) {
  m_properties.emplace_back();
  m_properties.back().type = type;
  m_properties.back().name = name;
  return m_properties.back();
}

// The setters without "prop" in their name fix both the property's name and its type. For example,
// scale(2, 2, 0) is the same as propScaleLock("scale", 2, 2, 0).
LayoutNode& LayoutNode::position(float x, float y, int positionType) {
  return propPosition("position", x, y, positionType);
}
LayoutNode& LayoutNode::contentSize(float width, float height, int sizeType) {
  return propSize("contentSize", width, height, sizeType);
}
LayoutNode& LayoutNode::anchorPoint(float x, float y) { return propPoint("anchorPoint", x, y); }
LayoutNode& LayoutNode::scale(float x, float y, int scaleType) { return propScaleLock("scale", x, y, scaleType); }
LayoutNode& LayoutNode::rotation(float degrees) { return propDegrees("rotation", degrees); }
LayoutNode& LayoutNode::skew(float x, float y) { return propFloatXY("skew", x, y); }
LayoutNode& LayoutNode::tag(int tag) { return propInteger("tag", tag); }
LayoutNode& LayoutNode::visible(bool visible) { return propCheck("visible", visible); }
LayoutNode& LayoutNode::ignoreAnchorPointForPosition(bool ignore) {
  return propCheck("ignoreAnchorPointForPosition", ignore);
}

LayoutNode& LayoutNode::propPosition(const std::string& name, float x, float y, int positionType) {
  Property& p = add(kCCBPropTypePosition, name);
  p.value.floats[0] = x;
  p.value.floats[1] = y;
  p.value.ints[0] = positionType;
  return *this;
}

LayoutNode& LayoutNode::propSize(const std::string& name, float width, float height, int sizeType) {
  Property& p = add(kCCBPropTypeSize, name);
  p.value.floats[0] = width;
  p.value.floats[1] = height;
  p.value.ints[0] = sizeType;
  return *this;
}

LayoutNode& LayoutNode::propPoint(const std::string& name, float x, float y) {
  Property& p = add(kCCBPropTypePoint, name);
  p.value.floats[0] = x;
  p.value.floats[1] = y;
  return *this;
}

LayoutNode& LayoutNode::propPointLock(const std::string& name, float x, float y) {
  Property& p = add(kCCBPropTypePointLock, name);
  p.value.floats[0] = x;
  p.value.floats[1] = y;
  return *this;
}

LayoutNode& LayoutNode::propScaleLock(const std::string& name, float x, float y, int scaleType) {
  Property& p = add(kCCBPropTypeScaleLock, name);
  p.value.floats[0] = x;
  p.value.floats[1] = y;
  p.value.ints[0] = scaleType;
  return *this;
}

LayoutNode& LayoutNode::propDegrees(const std::string& name, float degrees) {
  add(kCCBPropTypeDegrees, name).value.floats[0] = degrees;
  return *this;
}

LayoutNode& LayoutNode::propInteger(const std::string& name, int value) {
  add(kCCBPropTypeInteger, name).value.ints[0] = value;
  return *this;
}

LayoutNode& LayoutNode::propFloat(const std::string& name, float value) {
  add(kCCBPropTypeFloat, name).value.floats[0] = value;
  return *this;
}

LayoutNode& LayoutNode::propFloatVar(const std::string& name, float value, float variance) {
  Property& p = add(kCCBPropTypeFloatVar, name);
  p.value.floats[0] = value;
  p.value.floats[1] = variance;
  return *this;
}

LayoutNode& LayoutNode::propCheck(const std::string& name, bool value) {
  add(kCCBPropTypeCheck, name).value.bytes[0] = value ? 1 : 0;
  return *this;
}

// Strings stay as text here, because their table indices exist only while document() runs. addNode
// replaces them then, whereas numbers are stored in the record's value right away.
LayoutNode& LayoutNode::propSpriteFrame(const std::string& name, const std::string& sheet, const std::string& frame) {
  Property& p = add(kCCBPropTypeSpriteFrame, name);
  p.strings[0] = sheet;
  p.strings[1] = frame;
  return *this;
}

LayoutNode& LayoutNode::propTexture(const std::string& name, const std::string& file) {
  add(kCCBPropTypeTexture, name).strings[0] = file;
  return *this;
}

LayoutNode& LayoutNode::propByte(const std::string& name, unsigned char value) {
  add(kCCBPropTypeByte, name).value.bytes[0] = value;
  return *this;
}

LayoutNode& LayoutNode::propColor3(const std::string& name, unsigned char r, unsigned char g, unsigned char b) {
  Property& p = add(kCCBPropTypeColor3, name);
  p.value.bytes[0] = r;
  p.value.bytes[1] = g;
  p.value.bytes[2] = b;
  return *this;
}

LayoutNode& LayoutNode::propColor4FVar(const std::string& name, const std::vector<float>& components) {
  Property& p = add(kCCBPropTypeColor4FVar, name);
  // Takes at most eight floats and ignores the rest. A shorter list is fine: four components fill
  // the first four slots and leave the others as they were.
  for (size_t i = 0; i < components.size() && i < 8; ++i) p.value.floats[i] = components[i];
  return *this;
}

LayoutNode& LayoutNode::propFlip(const std::string& name, bool flipX, bool flipY) {
  Property& p = add(kCCBPropTypeFlip, name);
  p.value.bytes[0] = flipX ? 1 : 0;
  p.value.bytes[1] = flipY ? 1 : 0;
  return *this;
}

LayoutNode& LayoutNode::propBlendFunc(const std::string& name, unsigned src, unsigned dst) {
  Property& p = add(kCCBPropTypeBlendmode, name);
  p.value.ints[0] = src;
  p.value.ints[1] = dst;
  return *this;
}

LayoutNode& LayoutNode::propFntFile(const std::string& name, const std::string& file) {
  add(kCCBPropTypeFntFile, name).strings[0] = file;
  return *this;
}

LayoutNode& LayoutNode::propText(const std::string& name, const std::string& text) {
  add(kCCBPropTypeText, name).strings[0] = text;
  return *this;
}

LayoutNode& LayoutNode::propFontTTF(const std::string& name, const std::string& font) {
  add(kCCBPropTypeFontTTF, name).strings[0] = font;
  return *this;
}

LayoutNode& LayoutNode::propIntegerLabeled(const std::string& name, int value) {
  add(kCCBPropTypeIntegerLabeled, name).value.ints[0] = value;
  return *this;
}

// The selector is kept as text and the target goes to the second integer. The first integer is
// left alone here and in propBlockCCControl, which also puts its event mask in the third.
LayoutNode& LayoutNode::propBlock(const std::string& name, const std::string& selector, int target) {
  Property& p = add(kCCBPropTypeBlock, name);
  p.strings[0] = selector;
  p.value.ints[1] = target;
  return *this;
}

LayoutNode& LayoutNode::propAnimation(const std::string& name, const std::string& file, const std::string& animation) {
  Property& p = add(kCCBPropTypeAnimation, name);
  p.strings[0] = file;
  p.strings[1] = animation;
  return *this;
}

LayoutNode& LayoutNode::propCCBFile(const std::string& name, const std::string& file) {
  add(kCCBPropTypeCCBFile, name).strings[0] = file;
  return *this;
}

LayoutNode& LayoutNode::propString(const std::string& name, const std::string& text) {
  add(kCCBPropTypeString, name).strings[0] = text;
  return *this;
}

LayoutNode& LayoutNode::propBlockCCControl(const std::string& name, const std::string& selector, int target,
                                           int eventMask) {
  Property& p = add(kCCBPropTypeBlockCCControl, name);
  p.strings[0] = selector;
  p.value.ints[1] = target;
  p.value.ints[2] = eventMask;
  return *this;
}

LayoutNode& LayoutNode::propFloatScale(const std::string& name, float value, int scaleType) {
  Property& p = add(kCCBPropTypeFloatScale, name);
  p.value.floats[0] = value;
  p.value.ints[0] = scaleType;
  return *this;
}

LayoutNode& LayoutNode::propFloatXY(const std::string& name, float x, float y) {
  Property& p = add(kCCBPropTypeFloatXY, name);
  p.value.floats[0] = x;
  p.value.floats[1] = y;
  return *this;
}

LayoutNode& LayoutNode::onPlatform(int platform) {
  // Applies to the property added last, so it must directly follow that property's setter in the
  // chain. On a node without properties it does nothing. The value is cut to one byte.
  if (!m_properties.empty()) m_properties.back().platform = static_cast<unsigned char>(platform);
  return *this;
}

// The custom setters add an ordinary property and then mark it. The mark lands on the right one
// because the property just added is always the last, and it makes addNode write it after the
// regular ones.
LayoutNode& LayoutNode::customInt(const std::string& name, int value) {
  propInteger(name, value);
  m_properties.back().extra = true;
  return *this;
}

LayoutNode& LayoutNode::customFloat(const std::string& name, float value) {
  propFloat(name, value);
  m_properties.back().extra = true;
  return *this;
}

LayoutNode& LayoutNode::customBool(const std::string& name, bool value) {
  propCheck(name, value);
  m_properties.back().extra = true;
  return *this;
}

LayoutNode& LayoutNode::customString(const std::string& name, const std::string& value) {
  propString(name, value);
  m_properties.back().extra = true;
  return *this;
}

// The type must suit the kind of keys, because addNode reads the keys by it: keys made with
// check() need kCCBPropTypeCheck, and those made with frame() need kCCBPropTypeSpriteFrame.
// Several calls may name the same sequence.
LayoutNode& LayoutNode::animate(int sequenceId, const std::string& property, int type,
                                const std::vector<LayoutKeyframe>& keys) {
  m_animations.push_back(Animation { sequenceId, property, type, keys });
  return *this;
}

// The child is stored as a copy, so finish it first. What is added to the original afterwards does
// not reach the parent.
LayoutNode& LayoutNode::child(const LayoutNode& child) {
  m_children.push_back(child);
  return *this;
}

// ---- the document ----

uint32_t LayoutBuilder::Strings::index(const std::string& text) {
  // Each different text is stored once: adding "a", "b" and "a" again gives 0, 1 and 0. A text's
  // index is its position in m_texts, so entries must not be reordered or removed while records
  // hold indices.
  auto found = m_indices.find(text);
  if (found != m_indices.end()) return found->second;
  auto index = static_cast<uint32_t>(m_texts.size());
  m_indices.emplace(text, index);
  m_texts.push_back(text);
  return index;
}

LayoutBuilder& LayoutBuilder::scripting(bool jsControlled) {
  m_jsControlled = jsControlled;
  return *this;
}

LayoutBuilder& LayoutBuilder::sequence(const std::string& name, float duration, int chainedId, int id) {
  engine::CCBSequenceRecord sequence;
  sequence.duration = duration;
  // A negative id means the number of sequences added so far, so three such calls on a new builder
  // give 0, 1 and 2. Explicit ids are taken as they are and not compared with the others, so a
  // caller who mixes both kinds has to keep them distinct.
  sequence.sequenceId = static_cast<uint32_t>(id >= 0 ? id : static_cast<int>(m_sequences.size()));
  sequence.chainedSequenceId = chainedId;
  m_sequences.push_back(sequence);
  // The name is kept in a list parallel to the sequences, as the record holds only a string index
  // and there is no string table until document() runs.
  m_sequenceNames.push_back(name);
  return *this;
}

LayoutBuilder& LayoutBuilder::callback(int sequenceId, float time, const std::string& selector, int target) {
  // Callbacks and sounds are kept in flat lists with the id of their sequence, so they may be
  // added before it. document() attaches them by that id, and one whose id matches no sequence
  // does not appear in the result.
  m_callbacks.push_back(Callback { sequenceId, time, selector, target });
  return *this;
}

LayoutBuilder& LayoutBuilder::sound(int sequenceId, float time, const std::string& file, float pitch, float pan,
                                    float gain) {
  m_sounds.push_back(Sound { sequenceId, time, file, pitch, pan, gain });
  return *this;
}

LayoutBuilder& LayoutBuilder::autoPlay(int sequenceId) {
  m_autoPlay = sequenceId;
  return *this;
}

LayoutBuilder& LayoutBuilder::root(const LayoutNode& node) {
  m_root = node;
  return *this;
}

// Builds the document anew on each call, with a string table of its own, and leaves the builder
// unchanged. The same builder can therefore be extended and written again.
engine::CCBDocument LayoutBuilder::document() const {
  engine::CCBDocument document;
  Strings strings;
  document.jsControlled = m_jsControlled;
  document.autoPlaySequenceId = m_autoPlay;
  // The stored sequences are copied first, and the loop then adds to the copies what needs the
  // string table or the flat lists: names, callbacks and sounds.
  document.sequences = m_sequences;
  for (size_t i = 0; i < m_sequences.size(); ++i) {
    auto& sequence = document.sequences[i];
    sequence.name = strings.index(m_sequenceNames[i]);
    for (const auto& callback : m_callbacks) {
      if (callback.sequenceId != static_cast<int>(sequence.sequenceId)) continue;
      sequence.callbacks.push_back(engine::CCBCallbackRecord {
          callback.time, strings.index(callback.selector), static_cast<uint32_t>(callback.target) });
    }
    for (const auto& sound : m_sounds) {
      if (sound.sequenceId != static_cast<int>(sequence.sequenceId)) continue;
      sequence.sounds.push_back(
          engine::CCBSoundRecord { sound.time, strings.index(sound.file), sound.pitch, sound.pan, sound.gain });
    }
  }
  addNode(m_root, document.root, strings);
  // The table is taken last, because every step above, addNode included, may still add texts to
  // it.
  document.strings = strings.take();
  return document;
}

// Turns one node into its record and then its children, depth first. All nodes share the one
// string table, so a class or property name used by many nodes is stored once.
void LayoutBuilder::addNode(const LayoutNode& node, engine::CCBNodeRecord& out, Strings& strings) const {
  out.className = strings.index(node.m_className);
  if (m_jsControlled) out.controllerName = strings.index(node.m_controller);
  out.memberType = static_cast<uint32_t>(node.m_memberType);
  if (node.m_memberType != kCCBTargetTypeNone) out.memberName = strings.index(node.m_memberName);

  for (const auto& animation : node.m_animations) {
    // Finds the record of the animation's sequence or adds one, so that two animate() calls for
    // sequence 0 end up as one sequence record with two properties.
    engine::CCBNodeSequenceRecord* sequence = nullptr;
    for (auto& existing : out.sequences) {
      if (existing.sequenceId == static_cast<uint32_t>(animation.sequenceId)) sequence = &existing;
    }
    if (!sequence) {
      out.sequences.emplace_back();
      // The pointer serves this one animation and is looked up again for the next, because adding
      // another record may move the earlier ones.
      sequence = &out.sequences.back();
      sequence->sequenceId = static_cast<uint32_t>(animation.sequenceId);
    }
    engine::CCBAnimatedPropertyRecord property;
    property.name = strings.index(animation.property);
    property.type = static_cast<uint32_t>(animation.type);
    for (const auto& key : animation.keys) {
      engine::CCBKeyframeRecord keyframe;
      keyframe.time = key.time;
      keyframe.easing = static_cast<uint32_t>(key.easing);
      keyframe.easingOption = key.option;
      keyframe.value.floats[0] = key.x;
      keyframe.value.floats[1] = key.y;
      // A check animation takes its first byte from the flag, and every other type takes it from
      // the key's bytes. The floats and the other two bytes are copied whatever the type is.
      keyframe.value.bytes[0] = animation.type == kCCBPropTypeCheck ? (key.flag ? 1 : 0) : key.bytes[0];
      keyframe.value.bytes[1] = key.bytes[1];
      keyframe.value.bytes[2] = key.bytes[2];
      if (animation.type == kCCBPropTypeSpriteFrame) {
        keyframe.value.strings[0] = strings.index(key.sheet);
        keyframe.value.strings[1] = strings.index(key.frameName);
      }
      property.keyframes.push_back(keyframe);
    }
    sequence->properties.push_back(property);
  }

  // Regular records first, then the custom ones, as the editor writes them.
  for (bool extra : { false, true }) {
    for (const auto& property : node.m_properties) {
      // The list is walked twice, once for each value of the mark, and each pass keeps the order
      // of the calls. Adding customInt, position, customBool and tag gives position, tag,
      // customInt, customBool.
      if (property.extra != extra) continue;
      engine::CCBPropertyRecord record;
      record.type = property.type;
      record.name = strings.index(property.name);
      record.platform = property.platform;
      record.extra = property.extra;
      record.value = property.value;
      // The value was copied whole above, so types made of numbers need nothing more. A type that
      // carries text needs a case here, or its text never gets into the string table and the
      // record has no index for it.
      switch (property.type) {
        case kCCBPropTypeSpriteFrame:
        case kCCBPropTypeAnimation:
          record.value.strings[0] = strings.index(property.strings[0]);
          record.value.strings[1] = strings.index(property.strings[1]);
          break;
        case kCCBPropTypeTexture:
        case kCCBPropTypeFntFile:
        case kCCBPropTypeText:
        case kCCBPropTypeFontTTF:
        case kCCBPropTypeCCBFile:
        case kCCBPropTypeString:
        case kCCBPropTypeBlock:
        case kCCBPropTypeBlockCCControl:
          record.value.strings[0] = strings.index(property.strings[0]);
          break;
        default:
          break;
      }
      out.properties.push_back(record);
    }
  }

  // All child records are made before the first one is filled. Growing the list during the
  // recursion could move records that are still being written to.
  out.children.resize(node.m_children.size());
  for (size_t i = 0; i < node.m_children.size(); ++i) addNode(node.m_children[i], out.children[i], strings);
}

std::vector<unsigned char> LayoutBuilder::bytes() const {
  return engine::CCBDocumentWriter::write(document());
}

std::string LayoutBuilder::writeTo(const TempDir& dir, const std::string& relative) const {
  std::vector<unsigned char> data = bytes();
  // The bytes are passed as a string built from a range, which keeps zero bytes. Building it from
  // a plain character pointer would stop at the first zero.
  return dir.write(relative, std::string(data.begin(), data.end()));
}

}  // namespace testsupport
