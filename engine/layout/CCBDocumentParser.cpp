// @file Decodes a whole compiled layout into a CCBDocument.
#include "engine/layout/CCBDocumentParser.h"

#include <cstring>

#include "engine/layout/CCBFormat.h"
#include "engine/layout/CCBPropertyLayout.h"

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
  return readValue(m_decoder, type, m_document.strings.size(), keyframe.value, true);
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

bool CCBDocumentParser::readValue(CCBDecoder& d, uint32_t type, size_t stringCount, CCBPropertyValue& out,
                                  bool keyframe) {
  const CCBPropertyLayout* layout = CCBPropertyLayout::of(type);
  if (!layout) return d.fail(("unknown property type " + std::to_string(type)).c_str());
  const CCBPropertyLayout::Field* end = keyframe ? layout->keyframeEnd() : layout->end();
  for (const CCBPropertyLayout::Field* field = layout->begin(); field != end; ++field) {
    bool ok = true;
    switch (field->kind) {
      case CCBPropertyLayout::Kind::Float: ok = d.readFloat(out.floats[field->slot]); break;
      case CCBPropertyLayout::Kind::Byte: ok = d.readByte(out.bytes[field->slot]); break;
      case CCBPropertyLayout::Kind::UInt: {
        uint32_t value = 0;
        ok = d.readUInt(value);
        out.ints[field->slot] = value;
        break;
      }
      case CCBPropertyLayout::Kind::SInt: {
        int32_t value = 0;
        ok = d.readSInt(value);
        out.ints[field->slot] = value;
        break;
      }
      case CCBPropertyLayout::Kind::String: {
        uint32_t& index = out.strings[field->slot];
        ok = d.readUInt(index);
        if (ok && index >= stringCount) {
          return d.fail(("string index " + std::to_string(index) + " out of range").c_str());
        }
        break;
      }
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace engine
