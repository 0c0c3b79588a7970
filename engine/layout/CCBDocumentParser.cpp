// @file Decodes a whole compiled layout into a CCBDocument.
#include "engine/layout/CCBDocumentParser.h"

#include <vector>

#include "engine/layout/CCBFormat.h"
#include "engine/layout/CCBLayoutWalker.h"
#include "engine/layout/CCBPropertyLayout.h"

namespace engine {

namespace {

// Builds the whole document from the walk's records.
class DocumentSink : public CCBLayoutSink {
 public:
  // The sink keeps a reference and fills the caller's document in place, so the document must
  // outlive it. Each handler adds to the most recently begun record, which makes the order of the
  // walker's calls part of the contract.
  explicit DocumentSink(CCBDocument& document) : m_document(document) {}

  bool header(bool jsControlled) {
    m_document.jsControlled = jsControlled;
    return true;
  }
  bool stringCount(uint32_t count) {
    // This sets capacity only; the strings themselves arrive one by one through string().
    m_document.strings.reserve(count);
    return true;
  }
  bool string(const unsigned char* bytes, size_t length) {
    // The explicit length keeps zero bytes inside the text, which a terminated copy would cut off.
    m_document.strings.emplace_back(reinterpret_cast<const char*>(bytes), length);
    return true;
  }
  bool beginSequence(const CCBSequenceRecord& sequence) {
    m_document.sequences.push_back(sequence);
    return true;
  }
  bool callback(const CCBCallbackRecord& callback) {
    // Callbacks and sounds belong to the last sequence begun; back() on an empty vector is
    // undefined, so beginSequence() has to come first.
    m_document.sequences.back().callbacks.push_back(callback);
    return true;
  }
  bool sound(const CCBSoundRecord& sound) {
    m_document.sequences.back().sounds.push_back(sound);
    return true;
  }
  bool autoPlay(int32_t sequenceId) {
    m_document.autoPlaySequenceId = sequenceId;
    return true;
  }
  bool beginNode(const CCBNodeRecord& node) {
    // No open node means that this one is the root, which is stored in the document itself and not
    // in a children list.
    if (m_open.empty()) {
      m_document.root = node;
      m_open.push_back(&m_document.root);
      return true;
    }
    // A node's record stays put while it is open: its siblings come after it closes.
    std::vector<CCBNodeRecord>& siblings = m_open.back()->children;
    siblings.push_back(node);
    // The address is taken after push_back(), since the push may move the vector's storage. With
    // root and A open, a new node B lands in A's children and becomes the innermost open node.
    m_open.push_back(&siblings.back());
    return true;
  }
  bool nodeSequence(uint32_t sequenceId) {
    m_open.back()->sequences.push_back({ sequenceId, {} });
    return true;
  }
  bool beginAnimatedProperty(const CCBAnimatedPropertyRecord& property) {
    // The property joins the node's latest sequence, so nodeSequence() must have run for this
    // node.
    m_open.back()->sequences.back().properties.push_back(property);
    return true;
  }
  bool keyframe(const CCBKeyframeRecord& keyframe) {
    // Follows the last entry at each level: the open node, its latest sequence, then that
    // sequence's latest animated property.
    m_open.back()->sequences.back().properties.back().keyframes.push_back(keyframe);
    return true;
  }
  bool property(const CCBPropertyRecord& property) {
    m_open.back()->properties.push_back(property);
    return true;
  }
  bool childCount(uint32_t count) {
    m_open.back()->children.reserve(count);
    return true;
  }
  bool endNode() {
    // From here on records go to the parent again; closing the root leaves the stack empty.
    m_open.pop_back();
    return true;
  }

 private:
  CCBDocument& m_document;
  // The path from the root to the innermost open node. The pointers lead into the document and own
  // nothing.
  std::vector<CCBNodeRecord*> m_open;
};

// Keeps nothing.
class CheckingSink : public CCBLayoutSink {};

}  // namespace

// The output is reset before the walk and again after a failure, so a caller never sees old or
// half-decoded content. The error text is written only on failure, with a general message when the
// walk stopped without the decoder having failed.
bool CCBDocumentParser::parse(const unsigned char* data, size_t size, CCBDocument& out, std::string& error) {
  out = CCBDocument();
  DocumentSink sink(out);
  CCBLayoutWalker<DocumentSink> walker(data, size, sink);
  if (walker.walk()) {
    // The offset is read after the walk, so it gives the bytes used, which may be fewer than size.
    out.byteCount = walker.decoder().offset();
    return true;
  }
  error = walker.decoder().failed() ? walker.decoder().error() : "malformed layout";
  out = CCBDocument();
  return false;
}

bool CCBDocumentParser::validate(const unsigned char* data, size_t size, std::string& error) {
  CheckingSink sink;
  // The walker is a template on the sink type, so this runs the same walk as parse() with a sink
  // that stores nothing.
  CCBLayoutWalker<CheckingSink> walker(data, size, sink);
  if (walker.walk()) return true;
  error = walker.decoder().failed() ? walker.decoder().error() : "malformed layout";
  return false;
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

// The type's layout table lists the fields in byte order, each with the array and slot it fills.
// Other slots of the output are left as they were, so pass a fresh value; after a failure the
// fields read so far stay filled.
bool CCBDocumentParser::readValue(CCBDecoder& d, uint32_t type, size_t stringCount, CCBPropertyValue& out,
                                  bool keyframe) {
  const CCBPropertyLayout* layout = CCBPropertyLayout::of(type);
  if (!layout) return d.fail(("unknown property type " + std::to_string(type)).c_str());
  // A keyframe value may stop at an earlier field than a full one, which leaves out the coordinate
  // type.
  const CCBPropertyLayout::Field* end = keyframe ? layout->keyframeEnd() : layout->end();
  for (const CCBPropertyLayout::Field* field = layout->begin(); field != end; ++field) {
    bool ok = true;
    switch (field->kind) {
      case CCBPropertyLayout::Kind::Float: ok = d.readFloat(out.floats[field->slot]); break;
      case CCBPropertyLayout::Kind::Byte: ok = d.readByte(out.bytes[field->slot]); break;
      case CCBPropertyLayout::Kind::UInt: {
        uint32_t value = 0;
        ok = d.readUInt(value);
        // Reading into 32 bits and then widening keeps large unsigned numbers positive: 4294967295
        // stays that and does not become -1.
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
        // With 3 cached strings the indices 0 to 2 pass and 3 fails; with none, every index fails.
        // CCBDocument::string() does no check of its own and relies on this one.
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
