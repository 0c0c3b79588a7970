// @file Writes a CCBDocument as compiled layout bytes.
#include "engine/layout/CCBDocumentWriter.h"

#include "engine/layout/CCBFormat.h"
#include "engine/layout/CCBPropertyLayout.h"

namespace engine {

// Encodes a document in one pass: magic, version, scripting flag, string cache, sequences,
// auto-play id and then the node tree. The methods are static and share only the encoder passed
// along, which appends to one buffer that is handed over at the end. Each list is preceded by its
// count, and optional fields are left out under conditions that a reader can test from what it has
// already read. Values follow the same layout table as the parser's readValue(), so a change of
// field order there reaches both sides.
std::vector<unsigned char> CCBDocumentWriter::write(const CCBDocument& document) {
  CCBEncoder encoder;
  encoder.writeRaw(kCCBMagic, sizeof(kCCBMagic));
  encoder.writeUInt(kCCBVersion);
  encoder.writeBool(document.jsControlled);
  encoder.writeUInt(static_cast<uint32_t>(document.strings.size()));
  for (const auto& text : document.strings) encoder.writeUtf8(text);
  writeSequences(encoder, document);
  writeNode(encoder, document, document.root);
  return encoder.take();
}

void CCBDocumentWriter::writeSequences(CCBEncoder& encoder, const CCBDocument& document) {
  encoder.writeUInt(static_cast<uint32_t>(document.sequences.size()));
  for (const auto& sequence : document.sequences) {
    encoder.writeFloat(sequence.duration);
    encoder.writeUInt(sequence.name);
    encoder.writeUInt(sequence.sequenceId);
    encoder.writeSInt(sequence.chainedSequenceId);
    encoder.writeUInt(static_cast<uint32_t>(sequence.callbacks.size()));
    for (const auto& callback : sequence.callbacks) {
      encoder.writeFloat(callback.time);
      encoder.writeUInt(callback.selector);
      encoder.writeUInt(callback.target);
    }
    encoder.writeUInt(static_cast<uint32_t>(sequence.sounds.size()));
    for (const auto& sound : sequence.sounds) {
      encoder.writeFloat(sound.time);
      encoder.writeUInt(sound.file);
      encoder.writeFloat(sound.pitch);
      encoder.writeFloat(sound.pan);
      encoder.writeFloat(sound.gain);
    }
  }
  // The auto-play id comes after all sequences and before the root node.
  encoder.writeSInt(document.autoPlaySequenceId);
}

void CCBDocumentWriter::writeNode(CCBEncoder& encoder, const CCBDocument& document, const CCBNodeRecord& node) {
  encoder.writeUInt(node.className);
  // The flag in the header tells a reader whether this field is there. Without it the controller
  // name is dropped, so the field should be 0 for the record to come back equal.
  if (document.jsControlled) encoder.writeUInt(node.controllerName);
  encoder.writeUInt(node.memberType);
  // The member type just written shows whether a name follows; a name index kept beside type none
  // is not stored.
  if (node.memberType != kCCBTargetTypeNone) encoder.writeUInt(node.memberName);

  encoder.writeUInt(static_cast<uint32_t>(node.sequences.size()));
  for (const auto& sequence : node.sequences) {
    encoder.writeUInt(sequence.sequenceId);
    encoder.writeUInt(static_cast<uint32_t>(sequence.properties.size()));
    for (const auto& property : sequence.properties) {
      encoder.writeUInt(property.name);
      encoder.writeUInt(property.type);
      encoder.writeUInt(static_cast<uint32_t>(property.keyframes.size()));
      // A keyframe record does not hold its type, so the property's type goes along to choose the
      // value's layout.
      for (const auto& keyframe : property.keyframes) writeKeyframe(encoder, property.type, keyframe);
    }
  }

  // Extra properties go last, whatever order the record lists them in.
  uint32_t regular = 0;
  // Both counts are needed before the first property is written: five properties with two extra
  // ones give 3 and 2.
  for (const auto& property : node.properties) regular += property.extra ? 0 : 1;
  encoder.writeUInt(regular);
  encoder.writeUInt(static_cast<uint32_t>(node.properties.size()) - regular);
  // Two passes over one list keep the order within each group. Extra A, regular B, extra C is
  // written as B, A, C, and is read back in that order.
  for (bool extra : { false, true }) {
    for (const auto& property : node.properties) {
      if (property.extra != extra) continue;
      // Here the type comes before the name, while animated properties above store the name first.
      encoder.writeUInt(property.type);
      encoder.writeUInt(property.name);
      encoder.writeByte(property.platform);
      writeValue(encoder, property.type, property.value);
    }
  }

  encoder.writeUInt(static_cast<uint32_t>(node.children.size()));
  // Each child is written with its whole subtree before the next one starts.
  for (const auto& child : node.children) writeNode(encoder, document, child);
}

void CCBDocumentWriter::writeKeyframe(CCBEncoder& encoder, uint32_t type, const CCBKeyframeRecord& keyframe) {
  encoder.writeFloat(keyframe.time);
  encoder.writeUInt(keyframe.easing);
  // The option takes up bytes only for easings that have one, so this test must agree with the
  // reading side or all later fields shift.
  if (CCBEasingHasOption(static_cast<int>(keyframe.easing))) encoder.writeFloat(keyframe.easingOption);
  writeValue(encoder, type, keyframe.value, true);
}

void CCBDocumentWriter::writeValue(CCBEncoder& e, uint32_t type, const CCBPropertyValue& v, bool keyframe) {
  const CCBPropertyLayout* layout = CCBPropertyLayout::of(type);
  if (!layout) return;
  // Keyframes end at the table's keyframe mark, just as in readValue().
  const CCBPropertyLayout::Field* end = keyframe ? layout->keyframeEnd() : layout->end();
  for (const CCBPropertyLayout::Field* field = layout->begin(); field != end; ++field) {
    switch (field->kind) {
      case CCBPropertyLayout::Kind::Float: e.writeFloat(v.floats[field->slot]); break;
      case CCBPropertyLayout::Kind::Byte: e.writeByte(v.bytes[field->slot]); break;
      // The slots are 64 bits wide but the format stores 32, so higher bits are lost; values that
      // came from the parser always fit.
      case CCBPropertyLayout::Kind::UInt: e.writeUInt(static_cast<uint32_t>(v.ints[field->slot])); break;
      case CCBPropertyLayout::Kind::SInt: e.writeSInt(static_cast<int32_t>(v.ints[field->slot])); break;
      case CCBPropertyLayout::Kind::String: e.writeUInt(v.strings[field->slot]); break;
    }
  }
}

}  // namespace engine
