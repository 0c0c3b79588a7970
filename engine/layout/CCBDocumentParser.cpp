// @file Decodes a whole compiled layout into a CCBDocument.
#include "engine/layout/CCBDocumentParser.h"

#include <cstring>

#include "engine/layout/CCBFormat.h"

namespace engine {

bool CCBDocumentParser::parse(const unsigned char* data, size_t size, CCBDocument& out, std::string& error) {
  out = CCBDocument();
  CCBDocumentParser parser(data, size, out);
  bool ok = parser.readHeader() && parser.readStringCache() && parser.readSequences() &&
            parser.readNode(out.root, 0);
  if (ok) {
    out.byteCount = parser.m_decoder.offset();
    return true;
  }
  error = parser.m_decoder.failed() ? parser.m_decoder.error() : "malformed layout";
  out = CCBDocument();
  return false;
}

bool CCBDocumentParser::readHeader() {
  const unsigned char* magic = nullptr;
  if (!m_decoder.readRaw(sizeof(kCCBMagic), magic)) return false;
  if (std::memcmp(magic, kCCBMagic, sizeof(kCCBMagic)) != 0) return m_decoder.fail("bad magic");
  uint32_t version = 0;
  if (!m_decoder.readUInt(version)) return false;
  if (version != static_cast<uint32_t>(kCCBVersion)) {
    return m_decoder.fail(("unsupported version " + std::to_string(version)).c_str());
  }
  return m_decoder.readBool(m_document.jsControlled);
}

bool CCBDocumentParser::readCount(uint32_t& out) {
  if (!m_decoder.readUInt(out)) return false;
  if (out > m_decoder.remaining()) return m_decoder.fail("truncated data (count past the end)");
  return true;
}

bool CCBDocumentParser::readString(uint32_t& out) {
  if (!m_decoder.readUInt(out)) return false;
  if (out >= m_document.strings.size()) {
    return m_decoder.fail(("string index " + std::to_string(out) + " out of range").c_str());
  }
  return true;
}

bool CCBDocumentParser::readStringCache() {
  uint32_t count = 0;
  if (!readCount(count)) return false;
  m_document.strings.resize(count);
  for (auto& text : m_document.strings) {
    if (!m_decoder.readUtf8(text)) return false;
  }
  return true;
}

bool CCBDocumentParser::readSequences() {
  uint32_t count = 0;
  if (!readCount(count)) return false;
  m_document.sequences.resize(count);
  for (auto& sequence : m_document.sequences) {
    if (!m_decoder.readFloat(sequence.duration) || !readString(sequence.name) ||
        !m_decoder.readUInt(sequence.sequenceId) || !m_decoder.readSInt(sequence.chainedSequenceId)) {
      return false;
    }
    uint32_t callbacks = 0;
    if (!readCount(callbacks)) return false;
    sequence.callbacks.resize(callbacks);
    for (auto& callback : sequence.callbacks) {
      if (!m_decoder.readFloat(callback.time) || !readString(callback.selector) ||
          !m_decoder.readUInt(callback.target)) {
        return false;
      }
    }
    uint32_t sounds = 0;
    if (!readCount(sounds)) return false;
    sequence.sounds.resize(sounds);
    for (auto& sound : sequence.sounds) {
      if (!m_decoder.readFloat(sound.time) || !readString(sound.file) || !m_decoder.readFloat(sound.pitch) ||
          !m_decoder.readFloat(sound.pan) || !m_decoder.readFloat(sound.gain)) {
        return false;
      }
    }
  }
  return m_decoder.readSInt(m_document.autoPlaySequenceId);
}

bool CCBDocumentParser::readNode(CCBNodeRecord& node, unsigned depth) {
  if (depth > kMaxNodeDepth) return m_decoder.fail("nodes nested too deep");
  node.offset = m_decoder.offset();
  if (!readString(node.className)) return false;
  if (m_document.jsControlled && !readString(node.controllerName)) return false;
  if (!m_decoder.readUInt(node.memberType)) return false;
  if (node.memberType != kCCBTargetTypeNone && !readString(node.memberName)) return false;
  if (!readAnimatedProperties(node)) return false;

  uint32_t regular = 0;
  uint32_t extra = 0;
  if (!readCount(regular) || !readCount(extra)) return false;
  if (static_cast<uint64_t>(regular) + extra > m_decoder.remaining()) {
    return m_decoder.fail("truncated data (count past the end)");
  }
  node.properties.resize(static_cast<size_t>(regular) + extra);
  for (size_t i = 0; i < node.properties.size(); ++i) {
    node.properties[i].extra = i >= regular;
    if (!readProperty(node.properties[i])) return false;
  }

  uint32_t children = 0;
  if (!readCount(children)) return false;
  node.children.resize(children);
  for (auto& child : node.children) {
    if (!readNode(child, depth + 1)) return false;
  }
  return true;
}

bool CCBDocumentParser::readAnimatedProperties(CCBNodeRecord& node) {
  uint32_t sequences = 0;
  if (!readCount(sequences)) return false;
  node.sequences.resize(sequences);
  for (auto& sequence : node.sequences) {
    uint32_t properties = 0;
    if (!m_decoder.readUInt(sequence.sequenceId) || !readCount(properties)) return false;
    sequence.properties.resize(properties);
    for (auto& property : sequence.properties) {
      uint32_t keyframes = 0;
      if (!readString(property.name) || !m_decoder.readUInt(property.type) || !readCount(keyframes)) {
        return false;
      }
      if (!isAnimatableType(property.type)) {
        return m_decoder.fail(("property type " + std::to_string(property.type) + " cannot be animated").c_str());
      }
      property.keyframes.resize(keyframes);
      for (auto& keyframe : property.keyframes) {
        if (!readKeyframe(property.type, keyframe)) return false;
      }
    }
  }
  return true;
}

bool CCBDocumentParser::readKeyframe(uint32_t type, CCBKeyframeRecord& keyframe) {
  if (!m_decoder.readFloat(keyframe.time) || !m_decoder.readUInt(keyframe.easing)) return false;
  if (CCBEasingHasOption(static_cast<int>(keyframe.easing)) && !m_decoder.readFloat(keyframe.easingOption)) {
    return false;
  }
  // Keyframe positions and scales carry no coordinate type: only x and y.
  switch (type) {
    case kCCBPropTypePosition:
    case kCCBPropTypeScaleLock:
    case kCCBPropTypeFloatXY:
      return m_decoder.readFloat(keyframe.value.floats[0]) && m_decoder.readFloat(keyframe.value.floats[1]);
    default:
      return readValue(m_decoder, type, m_document.strings.size(), keyframe.value);
  }
}

bool CCBDocumentParser::readProperty(CCBPropertyRecord& property) {
  if (!m_decoder.readUInt(property.type)) return false;
  if (property.type >= static_cast<uint32_t>(kCCBPropTypeCount)) {
    return m_decoder.fail(("unknown property type " + std::to_string(property.type)).c_str());
  }
  return readString(property.name) && m_decoder.readByte(property.platform) &&
         readValue(m_decoder, property.type, m_document.strings.size(), property.value);
}

bool CCBDocumentParser::isAnimatableType(uint32_t type) {
  switch (type) {
    case kCCBPropTypePosition:
    case kCCBPropTypeScaleLock:
    case kCCBPropTypeDegrees:
    case kCCBPropTypeCheck:
    case kCCBPropTypeSpriteFrame:
    case kCCBPropTypeByte:
    case kCCBPropTypeColor3:
    case kCCBPropTypeFloatXY:
      return true;
    default:
      return false;
  }
}

bool CCBDocumentParser::readValue(CCBDecoder& d, uint32_t type, size_t stringCount, CCBPropertyValue& out) {
  auto string = [&](uint32_t& index) {
    if (!d.readUInt(index)) return false;
    if (index >= stringCount) return d.fail(("string index " + std::to_string(index) + " out of range").c_str());
    return true;
  };
  auto uint = [&](int64_t& value) {
    uint32_t raw = 0;
    if (!d.readUInt(raw)) return false;
    value = raw;
    return true;
  };
  auto sint = [&](int64_t& value) {
    int32_t raw = 0;
    if (!d.readSInt(raw)) return false;
    value = raw;
    return true;
  };
  auto floats = [&](int count) {
    for (int i = 0; i < count; ++i) {
      if (!d.readFloat(out.floats[i])) return false;
    }
    return true;
  };
  auto bytes = [&](int count) {
    for (int i = 0; i < count; ++i) {
      if (!d.readByte(out.bytes[i])) return false;
    }
    return true;
  };

  switch (type) {
    case kCCBPropTypePosition:
    case kCCBPropTypeSize:
    case kCCBPropTypeScaleLock:
      return floats(2) && uint(out.ints[0]);
    case kCCBPropTypePoint:
    case kCCBPropTypePointLock:
    case kCCBPropTypeFloatXY:
    case kCCBPropTypeFloatVar:
      return floats(2);
    case kCCBPropTypeDegrees:
    case kCCBPropTypeFloat:
      return floats(1);
    case kCCBPropTypeFloatScale:
      return floats(1) && uint(out.ints[0]);
    case kCCBPropTypeInteger:
    case kCCBPropTypeIntegerLabeled:
      return sint(out.ints[0]);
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
      return string(out.strings[0]) && string(out.strings[1]);
    case kCCBPropTypeTexture:
    case kCCBPropTypeFntFile:
    case kCCBPropTypeText:
    case kCCBPropTypeFontTTF:
    case kCCBPropTypeCCBFile:
    case kCCBPropTypeString:
      return string(out.strings[0]);
    case kCCBPropTypeBlendmode:
      return uint(out.ints[0]) && uint(out.ints[1]);
    case kCCBPropTypeBlock:
      return string(out.strings[0]) && uint(out.ints[1]);
    case kCCBPropTypeBlockCCControl:
      return string(out.strings[0]) && uint(out.ints[1]) && uint(out.ints[2]);
    default:
      return d.fail(("unknown property type " + std::to_string(type)).c_str());
  }
}

}  // namespace engine
