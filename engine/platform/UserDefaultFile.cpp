// @file Writing and strict reading of the user-defaults file. The XML structure is read by
// tinyxml2; the writer stays our own, since an XML printer writes control bytes raw (XML has no
// other form for them) and a reader then folds a carriage return into a line feed, while this
// file keeps every byte of a value as a character reference.
#include "engine/platform/UserDefaultFile.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <tinyxml2.h>

namespace engine {

namespace {

const char kHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const char kRoot[] = "userDefaultRoot";
const char kEntry[] = "entry";
const char kOpen[] = "<userDefaultRoot>";
const char kClose[] = "</userDefaultRoot>";
const char kEntryStart[] = "<entry key=\"";
const char kEntryMiddle[] = "\" value=\"";
const char kEntryEnd[] = "\"/>";

void appendUtf8(uint32_t codePoint, std::string& out) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// A numeric character reference's value ("#x1F" or "#31"); false when malformed.
bool parseReference(const std::string& name, uint32_t& codePoint) {
  if (name.size() < 2 || name[0] != '#') return false;
  bool hex = name[1] == 'x';
  std::string digits = name.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 8) return false;
  for (char c : digits) {
    bool ok = hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c));
    if (!ok) return false;
  }
  unsigned long value = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
  if (value > 0x10FFFF) return false;
  codePoint = static_cast<uint32_t>(value);
  return true;
}

}  // namespace

std::string UserDefaultFile::write(const std::map<std::string, std::string>& values) {
  std::string text;
  text += kHeader;
  text += '\n';
  text += kOpen;
  text += '\n';
  for (const auto& entry : values) {
    text += kEntryStart;
    text += escape(entry.first);
    text += kEntryMiddle;
    text += escape(entry.second);
    text += kEntryEnd;
    text += '\n';
  }
  text += kClose;
  text += '\n';
  return text;
}

bool UserDefaultFile::read(const std::string& text, std::map<std::string, std::string>& values,
                           std::string& reason) {
  // Entities are left as written: the store's own references (control bytes, NUL) are decoded
  // below, byte for byte, which the XML reader would not keep.
  tinyxml2::XMLDocument document(false, tinyxml2::PRESERVE_WHITESPACE);
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    reason = document.ErrorStr() ? document.ErrorStr() : "not XML";
    return false;
  }
  const tinyxml2::XMLElement* root = nullptr;
  for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
    if (node->ToDeclaration() && !root && node == document.FirstChild()) continue;
    if (!node->ToElement() || root) {
      reason = root ? "text after the closing tag" : "no root element";
      return false;
    }
    root = node->ToElement();
  }
  if (!root || std::strcmp(root->Name(), kRoot) != 0) {
    reason = "no root element";
    return false;
  }
  std::map<std::string, std::string> parsed;
  int index = 0;
  for (const tinyxml2::XMLNode* node = root->FirstChild(); node; node = node->NextSibling()) {
    ++index;
    std::string key;
    std::string value;
    if (!readEntry(node->ToElement(), key, value)) {
      reason = "malformed entry " + std::to_string(index);
      return false;
    }
    parsed[key] = value;
  }
  values = std::move(parsed);
  return true;
}

std::string UserDefaultFile::escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char reference[8];
          std::snprintf(reference, sizeof(reference), "&#x%X;", byte);
          out += reference;
        } else {
          out += c;
        }
    }
  }
  return out;
}

bool UserDefaultFile::unescape(const std::string& text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<' || c == '"') return false;
    if (c != '&') {
      out += c;
      continue;
    }
    size_t end = text.find(';', i);
    if (end == std::string::npos) return false;
    std::string name = text.substr(i + 1, end - i - 1);
    i = end;
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else {
      uint32_t codePoint;
      if (!parseReference(name, codePoint)) return false;
      // References below 0x80 are single bytes (our writer uses them for control bytes);
      // larger ones are characters, written as UTF-8.
      appendUtf8(codePoint, out);
    }
  }
  return true;
}

bool UserDefaultFile::readEntry(const tinyxml2::XMLElement* entry, std::string& key, std::string& value) {
  if (!entry || std::strcmp(entry->Name(), kEntry) != 0 || entry->FirstChild()) return false;
  const char* rawKey = entry->Attribute("key");
  const char* rawValue = entry->Attribute("value");
  if (!rawKey || !rawValue) return false;
  return unescape(rawKey, key) && unescape(rawValue, value);
}

}  // namespace engine
