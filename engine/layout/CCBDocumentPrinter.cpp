// @file Writes a decoded layout as readable text.
#include "engine/layout/CCBDocumentPrinter.h"

#include <cstdio>

#include "engine/layout/CCBFormat.h"

namespace engine {

namespace {

// Turns a decoded document into indented text for people to read. print() writes the header, the
// sequences and the auto-play id, then printNode() recurses through the tree, appending to the
// same string throughout. Values go through formatValue(), which picks the slots and the wording
// by property type. Names and texts are looked up by index without a bounds check, so the
// document's indices must be valid, as they are after a successful parse.
std::string number(double value) {
  char buffer[32];
  // Six significant digits at most, so the text is for reading and not for restoring the value:
  // 0.5 prints as 0.5, but 1234567 as 1.23457e+06.
  std::snprintf(buffer, sizeof(buffer), "%g", value);
  return buffer;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Escaping line breaks keeps a record on one line, and escaping quotes and backslashes keeps
    // the end of the text clear. Other control characters pass through unchanged.
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string pair(const CCBPropertyValue& v) {
  return "(" + number(v.floats[0]) + ", " + number(v.floats[1]) + ")";
}

const char* positionTypeName(int64_t type) {
  static const char* names[] = { "bottom-left", "top-left", "top-right", "bottom-right", "percent", "multiply-resolution" };
  // The code comes from the file, so both ends are checked before it indexes the table; the 6 must
  // follow the number of names.
  return type >= 0 && type < 6 ? names[type] : "unknown";
}

const char* sizeTypeName(int64_t type) {
  static const char* names[] = { "absolute", "percent", "relative-container", "horizontal-percent", "vertical-percent",
                                 "multiply-resolution" };
  return type >= 0 && type < 6 ? names[type] : "unknown";
}

const char* scaleTypeName(int64_t type) {
  return type == kCCBScaleTypeAbsolute ? "absolute" : (type == kCCBScaleTypeMultiplyResolution ? "multiply-resolution" : "unknown");
}

std::string hex(int64_t value) {
  char buffer[32];
  // The cast matches what %llx expects; 770 gives 0x302, and a negative value would print as its
  // 64-bit two's complement.
  std::snprintf(buffer, sizeof(buffer), "0x%llx", static_cast<unsigned long long>(value));
  return buffer;
}

// Two spaces for each level, so depth 3 gives six.
void indent(std::string& out, int depth) { out.append(static_cast<size_t>(depth) * 2, ' '); }

}  // namespace

const char* CCBDocumentPrinter::typeName(uint32_t type) {
  // The type code is the index, so the names must stay in the order of the codes. The array has a
  // fixed size: a new code without a name here would leave a null pointer in its place.
  static const char* names[kCCBPropTypeCount] = {
    "Position", "Size", "Point", "PointLock", "ScaleLock", "Degrees", "Integer", "Float", "FloatVar", "Check",
    "SpriteFrame", "Texture", "Byte", "Color3", "Color4FVar", "Flip", "Blendmode", "FntFile", "Text", "FontTTF",
    "IntegerLabeled", "Block", "Animation", "CCBFile", "String", "BlockCCControl", "FloatScale", "FloatXY",
  };
  return type < static_cast<uint32_t>(kCCBPropTypeCount) ? names[type] : "Unknown";
}

const char* CCBDocumentPrinter::easingName(uint32_t easing) {
  static const char* names[] = { "instant", "linear", "cubic-in", "cubic-out", "cubic-in-out", "elastic-in",
                                 "elastic-out", "elastic-in-out", "bounce-in", "bounce-out", "bounce-in-out",
                                 "back-in", "back-out", "back-in-out" };
  // The 14 must follow the number of names above; codes from 14 up get the fallback text.
  return easing < 14 ? names[easing] : "linear (unknown code)";
}

const char* CCBDocumentPrinter::targetName(uint64_t target) {
  // Node members pass a 32-bit code and blocks a cast 64-bit one; a negative number becomes a huge
  // unsigned one and ends up as "unknown".
  switch (target) {
    case kCCBTargetTypeNone: return "none";
    case kCCBTargetTypeDocumentRoot: return "root";
    case kCCBTargetTypeOwner: return "owner";
    default: return "unknown";
  }
}

std::string CCBDocumentPrinter::formatValue(const CCBDocument& doc, uint32_t type, const CCBPropertyValue& v) {
  // Takes a slot of the value, not a string index; the slot holds the index into the document's
  // cache.
  auto str = [&](int i) { return quoted(doc.string(v.strings[i])); };
  switch (type) {
    case kCCBPropTypePosition: return pair(v) + " " + positionTypeName(v.ints[0]);
    case kCCBPropTypeSize:
      return "(" + number(v.floats[0]) + " x " + number(v.floats[1]) + ") " + sizeTypeName(v.ints[0]);
    case kCCBPropTypeScaleLock: return pair(v) + " " + scaleTypeName(v.ints[0]);
    case kCCBPropTypePoint:
    case kCCBPropTypePointLock:
    case kCCBPropTypeFloatXY: return pair(v);
    case kCCBPropTypeDegrees: return number(v.floats[0]) + " deg";
    case kCCBPropTypeFloat: return number(v.floats[0]);
    case kCCBPropTypeFloatScale: return number(v.floats[0]) + " " + scaleTypeName(v.ints[0]);
    case kCCBPropTypeFloatVar: return number(v.floats[0]) + " +/- " + number(v.floats[1]);
    case kCCBPropTypeInteger:
    case kCCBPropTypeIntegerLabeled: return std::to_string(v.ints[0]);
    case kCCBPropTypeCheck: return v.bytes[0] ? "true" : "false";
    // The byte is promoted to int, so 65 prints as "65" and not as the letter A.
    case kCCBPropTypeByte: return std::to_string(v.bytes[0]);
    case kCCBPropTypeColor3:
      return "rgb(" + std::to_string(v.bytes[0]) + ", " + std::to_string(v.bytes[1]) + ", " + std::to_string(v.bytes[2]) + ")";
    case kCCBPropTypeColor4FVar: {
      std::string out = "rgba(";
      // The first four floats are the colour and the next four its variances; the last of each
      // group closes the bracket instead of adding a comma.
      for (int i = 0; i < 4; ++i) out += number(v.floats[i]) + (i < 3 ? ", " : ")");
      out += " var(";
      for (int i = 4; i < 8; ++i) out += number(v.floats[i]) + (i < 7 ? ", " : ")");
      return out;
    }
    case kCCBPropTypeFlip:
      return std::string("x ") + (v.bytes[0] ? "true" : "false") + " y " + (v.bytes[1] ? "true" : "false");
    case kCCBPropTypeBlendmode: return "src " + hex(v.ints[0]) + " dst " + hex(v.ints[1]);
    case kCCBPropTypeSpriteFrame: return "sheet " + str(0) + " frame " + str(1);
    case kCCBPropTypeAnimation: return "file " + str(0) + " name " + str(1);
    case kCCBPropTypeTexture:
    case kCCBPropTypeFntFile:
    case kCCBPropTypeText:
    case kCCBPropTypeFontTTF:
    case kCCBPropTypeCCBFile:
    case kCCBPropTypeString: return str(0);
    // The target sits in slot 1, not 0, of the integers, and BlockCCControl adds its event mask in
    // slot 2.
    case kCCBPropTypeBlock: return str(0) + " -> " + targetName(static_cast<uint64_t>(v.ints[1]));
    case kCCBPropTypeBlockCCControl:
      return str(0) + " -> " + targetName(static_cast<uint64_t>(v.ints[1])) + " events " + hex(v.ints[2]);
    default: return "?";
  }
}

std::string CCBDocumentPrinter::print(const CCBDocument& doc) {
  // The version is fixed text, since the document has no field for it.
  std::string out = "ccbi version 5, " + std::string(doc.jsControlled ? "scripting" : "native") + ", " +
                    std::to_string(doc.strings.size()) + " strings, " + std::to_string(doc.byteCount) + " bytes\n";
  out += "sequences: " + std::to_string(doc.sequences.size()) + "\n";
  for (const auto& seq : doc.sequences) {
    out += "  [" + std::to_string(seq.sequenceId) + "] " + quoted(doc.string(seq.name)) + " " + number(seq.duration) +
           " s, chained " + std::to_string(seq.chainedSequenceId) + "\n";
    for (const auto& cb : seq.callbacks) {
      out += "    callback at " + number(cb.time) + " s: " + quoted(doc.string(cb.selector)) + " -> " +
             targetName(cb.target) + "\n";
    }
    for (const auto& sound : seq.sounds) {
      out += "    sound at " + number(sound.time) + " s: " + quoted(doc.string(sound.file)) + " pitch " +
             number(sound.pitch) + " pan " + number(sound.pan) + " gain " + number(sound.gain) + "\n";
    }
  }
  out += "auto-play: " + std::to_string(doc.autoPlaySequenceId) + "\n";
  printNode(doc, doc.root, 0, out);
  return out;
}

void CCBDocumentPrinter::printNode(const CCBDocument& doc, const CCBNodeRecord& node, int depth, std::string& out) {
  indent(out, depth);
  out += doc.string(node.className);
  // The flag is tested first, so documents that are not scripted skip the lookup, and an empty
  // name prints nothing.
  if (doc.jsControlled && !doc.string(node.controllerName).empty()) {
    out += " controller " + quoted(doc.string(node.controllerName));
  }
  // A member name means something only with a target, so it is left out when the type is none.
  if (node.memberType != kCCBTargetTypeNone) {
    out += std::string(" member ") + targetName(node.memberType) + " " + quoted(doc.string(node.memberName));
  }
  out += "\n";
  for (const auto& seq : node.sequences) {
    // One line for each animated property, with its keyframes in brackets, such as "[0.5 s linear
    // 90 deg]". A sequence without properties prints nothing.
    for (const auto& prop : seq.properties) {
      // Two levels deeper than the node sets its properties apart from its children, which are one
      // level deeper: a node at column 2 has children at column 4 and properties at column 6.
      indent(out, depth + 2);
      out += "~ seq " + std::to_string(seq.sequenceId) + " " + doc.string(prop.name) + " (" + typeName(prop.type) + "):";
      for (const auto& key : prop.keyframes) {
        out += " [" + number(key.time) + " s " + easingName(key.easing);
        // The option is shown only for easings that have one, the same test that the writer uses
        // to store it.
        if (CCBEasingHasOption(static_cast<int>(key.easing))) out += " " + number(key.easingOption);
        out += " " + formatValue(doc, prop.type, key.value) + "]";
      }
      out += "\n";
    }
  }
  for (const auto& prop : node.properties) {
    indent(out, depth + 2);
    // A plus marks the extra properties and a minus the regular ones.
    out += (prop.extra ? "+ " : "- ") + doc.string(prop.name) + " (" + typeName(prop.type) + ")";
    if (prop.platform != kCCBPlatformAll) out += prop.platform == kCCBPlatformIOS ? " [touch]" : " [desktop]";
    out += " = " + formatValue(doc, prop.type, prop.value) + "\n";
  }
  // Children follow all of the node's own lines, in stored order.
  for (const auto& child : node.children) printNode(doc, child, depth + 1, out);
}

}  // namespace engine
