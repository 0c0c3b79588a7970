// @file Writes a CCBDocument as compiled layout bytes.
#include "engine/layout/CCBDocumentWriter.h"

#include "engine/layout/CCBFormat.h"

namespace engine {

namespace {

uint32_t asUInt(int64_t value) { return static_cast<uint32_t>(value); }
int32_t asSInt(int64_t value) { return static_cast<int32_t>(value); }

}  // namespace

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
  encoder.writeSInt(document.autoPlaySequenceId);
}

void CCBDocumentWriter::writeNode(CCBEncoder& encoder, const CCBDocument& document, const CCBNodeRecord& node) {
  encoder.writeUInt(node.className);
  if (document.jsControlled) encoder.writeUInt(node.controllerName);
  encoder.writeUInt(node.memberType);
  if (node.memberType != kCCBTargetTypeNone) encoder.writeUInt(node.memberName);

  encoder.writeUInt(static_cast<uint32_t>(node.sequences.size()));
  for (const auto& sequence : node.sequences) {
    encoder.writeUInt(sequence.sequenceId);
    encoder.writeUInt(static_cast<uint32_t>(sequence.properties.size()));
    for (const auto& property : sequence.properties) {
      encoder.writeUInt(property.name);
      encoder.writeUInt(property.type);
      encoder.writeUInt(static_cast<uint32_t>(property.keyframes.size()));
      for (const auto& keyframe : property.keyframes) writeKeyframe(encoder, property.type, keyframe);
    }
  }

  // Extra properties go last, whatever order the record lists them in.
  uint32_t regular = 0;
  for (const auto& property : node.properties) regular += property.extra ? 0 : 1;
  encoder.writeUInt(regular);
  encoder.writeUInt(static_cast<uint32_t>(node.properties.size()) - regular);
  for (bool extra : { false, true }) {
    for (const auto& property : node.properties) {
      if (property.extra != extra) continue;
      encoder.writeUInt(property.type);
      encoder.writeUInt(property.name);
      encoder.writeByte(property.platform);
      writeValue(encoder, property.type, property.value);
    }
  }

  encoder.writeUInt(static_cast<uint32_t>(node.children.size()));
  for (const auto& child : node.children) writeNode(encoder, document, child);
}

void CCBDocumentWriter::writeKeyframe(CCBEncoder& encoder, uint32_t type, const CCBKeyframeRecord& keyframe) {
  encoder.writeFloat(keyframe.time);
  encoder.writeUInt(keyframe.easing);
  if (CCBEasingHasOption(static_cast<int>(keyframe.easing))) encoder.writeFloat(keyframe.easingOption);
  switch (type) {
    case kCCBPropTypePosition:
    case kCCBPropTypeScaleLock:
    case kCCBPropTypeFloatXY:
      encoder.writeFloat(keyframe.value.floats[0]);
      encoder.writeFloat(keyframe.value.floats[1]);
      return;
    default:
      writeValue(encoder, type, keyframe.value);
  }
}

void CCBDocumentWriter::writeValue(CCBEncoder& e, uint32_t type, const CCBPropertyValue& v) {
  auto floats = [&](int count) {
    for (int i = 0; i < count; ++i) e.writeFloat(v.floats[i]);
  };
  auto bytes = [&](int count) {
    for (int i = 0; i < count; ++i) e.writeByte(v.bytes[i]);
  };
  switch (type) {
    case kCCBPropTypePosition:
    case kCCBPropTypeSize:
    case kCCBPropTypeScaleLock:
      floats(2);
      e.writeUInt(asUInt(v.ints[0]));
      return;
    case kCCBPropTypePoint:
    case kCCBPropTypePointLock:
    case kCCBPropTypeFloatXY:
    case kCCBPropTypeFloatVar:
      return floats(2);
    case kCCBPropTypeDegrees:
    case kCCBPropTypeFloat:
      return floats(1);
    case kCCBPropTypeFloatScale:
      floats(1);
      e.writeUInt(asUInt(v.ints[0]));
      return;
    case kCCBPropTypeInteger:
    case kCCBPropTypeIntegerLabeled:
      return e.writeSInt(asSInt(v.ints[0]));
    case kCCBPropTypeCheck:
    case kCCBPropTypeByte:
      return bytes(1);
    case kCCBPropTypeFlip:
      return bytes(2);
    case kCCBPropTypeColor3:
      return bytes(3);
    case kCCBPropTypeColor4FVar:
      return floats(8);
    case kCCBPropTypeSpriteFrame:
    case kCCBPropTypeAnimation:
      e.writeUInt(v.strings[0]);
      e.writeUInt(v.strings[1]);
      return;
    case kCCBPropTypeTexture:
    case kCCBPropTypeFntFile:
    case kCCBPropTypeText:
    case kCCBPropTypeFontTTF:
    case kCCBPropTypeCCBFile:
    case kCCBPropTypeString:
      return e.writeUInt(v.strings[0]);
    case kCCBPropTypeBlendmode:
      e.writeUInt(asUInt(v.ints[0]));
      e.writeUInt(asUInt(v.ints[1]));
      return;
    case kCCBPropTypeBlock:
      e.writeUInt(v.strings[0]);
      e.writeUInt(asUInt(v.ints[1]));
      return;
    case kCCBPropTypeBlockCCControl:
      e.writeUInt(v.strings[0]);
      e.writeUInt(asUInt(v.ints[1]));
      e.writeUInt(asUInt(v.ints[2]));
      return;
    default:
      return;
  }
}

}  // namespace engine
