// @file Decodes a compiled layout in file order and hands each record to a sink, holding nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/layout/CCBDecoder.h"
#include "engine/layout/CCBDocument.h"
#include "engine/layout/CCBDocumentParser.h"
#include "engine/layout/CCBFormat.h"

namespace engine {

// What a walk hands on, in file order. Each call answers whether the walk goes on; a sink
// overrides (hides) only the calls it needs. Records arrive without their lists: a node's
// header comes with empty sequences, properties and children, which follow as their own calls.
struct CCBLayoutSink {
  bool header(bool /*jsControlled*/) { return true; }
  bool stringCount(uint32_t /*count*/) { return true; }
  // One string of the cache; the bytes belong to the layout.
  bool string(const unsigned char* /*bytes*/, size_t /*length*/) { return true; }
  bool beginSequence(const CCBSequenceRecord& /*sequence*/) { return true; }
  bool callback(const CCBCallbackRecord& /*callback*/) { return true; }
  bool sound(const CCBSoundRecord& /*sound*/) { return true; }
  bool endSequence() { return true; }
  bool autoPlay(int32_t /*sequenceId*/) { return true; }
  bool beginNode(const CCBNodeRecord& /*node*/) { return true; }
  // A sequence of the node's animations; its animated properties follow.
  bool nodeSequence(uint32_t /*sequenceId*/) { return true; }
  bool beginAnimatedProperty(const CCBAnimatedPropertyRecord& /*property*/) { return true; }
  bool keyframe(const CCBKeyframeRecord& /*keyframe*/) { return true; }
  bool endAnimatedProperty() { return true; }
  bool property(const CCBPropertyRecord& /*property*/) { return true; }
  // After the node's last property, before its child count.
  bool endProperties() { return true; }
  bool childCount(uint32_t /*count*/) { return true; }
  bool endNode() { return true; }
};

// Checks every bound, index and code as it decodes (format version 5); a bad file stops the
// walk with the decoder's error, a sink's refusal stops it with none.
template <class Sink>
class CCBLayoutWalker {
 public:
  CCBLayoutWalker(const unsigned char* data, size_t size, Sink& sink) : m_decoder(data, size), m_sink(sink) {}

  // True when the whole layout was decoded and the sink took every record.
  bool walk() { return readHeader() && readStringCache() && readSequences() && readNode(0); }
  const CCBDecoder& decoder() const { return m_decoder; }

 private:
  bool readHeader() {
    const unsigned char* magic = nullptr;
    if (!m_decoder.readRaw(sizeof(kCCBMagic), magic)) return false;
    if (std::memcmp(magic, kCCBMagic, sizeof(kCCBMagic)) != 0) return m_decoder.fail("bad magic");
    uint32_t version = 0;
    if (!m_decoder.readUInt(version)) return false;
    if (version != static_cast<uint32_t>(kCCBVersion)) {
      return m_decoder.fail(("unsupported version " + std::to_string(version)).c_str());
    }
    bool jsControlled = false;
    if (!m_decoder.readBool(jsControlled)) return false;
    m_jsControlled = jsControlled;
    return m_sink.header(jsControlled);
  }

  // An element count; each element takes at least one byte, so larger counts are truncation.
  bool readCount(uint32_t& out) {
    if (!m_decoder.readUInt(out)) return false;
    if (out > m_decoder.remaining()) return m_decoder.fail("truncated data (count past the end)");
    return true;
  }

  // A string-cache index, checked against the cache.
  bool readString(uint32_t& out) {
    if (!m_decoder.readUInt(out)) return false;
    if (out >= m_stringCount) return m_decoder.fail(("string index " + std::to_string(out) + " out of range").c_str());
    return true;
  }

  bool readStringCache() {
    if (!readCount(m_stringCount) || !m_sink.stringCount(m_stringCount)) return false;
    for (uint32_t i = 0; i < m_stringCount; ++i) {
      const unsigned char* bytes = nullptr;
      size_t length = 0;
      if (!m_decoder.readUtf8(bytes, length) || !m_sink.string(bytes, length)) return false;
    }
    return true;
  }

  bool readSequences() {
    uint32_t count = 0;
    if (!readCount(count)) return false;
    for (uint32_t s = 0; s < count; ++s) {
      CCBSequenceRecord sequence;
      if (!m_decoder.readFloat(sequence.duration) || !readString(sequence.name) ||
          !m_decoder.readUInt(sequence.sequenceId) || !m_decoder.readSInt(sequence.chainedSequenceId) ||
          !m_sink.beginSequence(sequence)) {
        return false;
      }
      uint32_t callbacks = 0;
      if (!readCount(callbacks)) return false;
      for (uint32_t c = 0; c < callbacks; ++c) {
        CCBCallbackRecord callback;
        if (!m_decoder.readFloat(callback.time) || !readString(callback.selector) ||
            !m_decoder.readUInt(callback.target) || !m_sink.callback(callback)) {
          return false;
        }
      }
      uint32_t sounds = 0;
      if (!readCount(sounds)) return false;
      for (uint32_t i = 0; i < sounds; ++i) {
        CCBSoundRecord sound;
        if (!m_decoder.readFloat(sound.time) || !readString(sound.file) || !m_decoder.readFloat(sound.pitch) ||
            !m_decoder.readFloat(sound.pan) || !m_decoder.readFloat(sound.gain) || !m_sink.sound(sound)) {
          return false;
        }
      }
      if (!m_sink.endSequence()) return false;
    }
    int32_t autoPlay = -1;
    return m_decoder.readSInt(autoPlay) && m_sink.autoPlay(autoPlay);
  }

  bool readNode(unsigned depth) {
    if (depth > CCBDocumentParser::kMaxNodeDepth) return m_decoder.fail("nodes nested too deep");
    CCBNodeRecord node;
    node.offset = m_decoder.offset();
    if (!readString(node.className)) return false;
    if (m_jsControlled && !readString(node.controllerName)) return false;
    if (!m_decoder.readUInt(node.memberType)) return false;
    if (node.memberType != kCCBTargetTypeNone && !readString(node.memberName)) return false;
    if (!m_sink.beginNode(node) || !readAnimatedProperties()) return false;

    uint32_t regular = 0;
    uint32_t extra = 0;
    if (!readCount(regular) || !readCount(extra)) return false;
    if (static_cast<uint64_t>(regular) + extra > m_decoder.remaining()) {
      return m_decoder.fail("truncated data (count past the end)");
    }
    const uint64_t properties = static_cast<uint64_t>(regular) + extra;
    for (uint64_t i = 0; i < properties; ++i) {
      CCBPropertyRecord property;
      property.extra = i >= regular;
      if (!readProperty(property) || !m_sink.property(property)) return false;
    }
    if (!m_sink.endProperties()) return false;

    uint32_t children = 0;
    if (!readCount(children) || !m_sink.childCount(children)) return false;
    for (uint32_t c = 0; c < children; ++c) {
      if (!readNode(depth + 1)) return false;
    }
    return m_sink.endNode();
  }

  bool readAnimatedProperties() {
    uint32_t sequences = 0;
    if (!readCount(sequences)) return false;
    for (uint32_t s = 0; s < sequences; ++s) {
      uint32_t sequenceId = 0;
      uint32_t properties = 0;
      if (!m_decoder.readUInt(sequenceId) || !readCount(properties) || !m_sink.nodeSequence(sequenceId)) return false;
      for (uint32_t p = 0; p < properties; ++p) {
        CCBAnimatedPropertyRecord property;
        uint32_t keyframes = 0;
        if (!readString(property.name) || !m_decoder.readUInt(property.type) || !readCount(keyframes)) return false;
        if (!CCBDocumentParser::isAnimatableType(property.type)) {
          return m_decoder.fail(("property type " + std::to_string(property.type) + " cannot be animated").c_str());
        }
        if (!m_sink.beginAnimatedProperty(property)) return false;
        for (uint32_t k = 0; k < keyframes; ++k) {
          if (!readKeyframe(property.type)) return false;
        }
        if (!m_sink.endAnimatedProperty()) return false;
      }
    }
    return true;
  }

  bool readKeyframe(uint32_t type) {
    CCBKeyframeRecord keyframe;
    if (!m_decoder.readFloat(keyframe.time) || !m_decoder.readUInt(keyframe.easing)) return false;
    if (CCBEasingHasOption(static_cast<int>(keyframe.easing)) && !m_decoder.readFloat(keyframe.easingOption)) {
      return false;
    }
    return CCBDocumentParser::readValue(m_decoder, type, m_stringCount, keyframe.value, true) &&
           m_sink.keyframe(keyframe);
  }

  bool readProperty(CCBPropertyRecord& property) {
    if (!m_decoder.readUInt(property.type)) return false;
    if (property.type >= static_cast<uint32_t>(kCCBPropTypeCount)) {
      return m_decoder.fail(("unknown property type " + std::to_string(property.type)).c_str());
    }
    return readString(property.name) && m_decoder.readByte(property.platform) &&
           CCBDocumentParser::readValue(m_decoder, property.type, m_stringCount, property.value);
  }

  CCBDecoder m_decoder;
  Sink& m_sink;
  bool m_jsControlled { false };
  uint32_t m_stringCount { 0 };
};

}  // namespace engine
