// @file Writing and strict reading of the user-defaults file.
#include "engine/platform/UserDefaultFile.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

const char kHeader[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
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
  std::map<std::string, std::string> parsed;
  size_t pos = 0;
  size_t lineNumber = 0;
  bool closed = false;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    ++lineNumber;
    if (closed) {
      reason = "text after the closing tag";
      return false;
    }
    if (lineNumber == 1) {
      if (line != kHeader) {
        reason = "no XML header";
        return false;
      }
      continue;
    }
    if (lineNumber == 2) {
      if (line != kOpen) {
        reason = "no root element";
        return false;
      }
      continue;
    }
    if (line == kClose) {
      closed = true;
      continue;
    }
    std::string key;
    std::string value;
    if (!readEntry(line, key, value)) {
      reason = "malformed entry on line " + std::to_string(lineNumber);
      return false;
    }
    parsed[key] = value;
  }
  if (!closed) {
    reason = "truncated (no closing tag)";
    return false;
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

bool UserDefaultFile::readEntry(const std::string& line, std::string& key, std::string& value) {
  const std::string start = kEntryStart;
  const std::string middle = kEntryMiddle;
  const std::string end = kEntryEnd;
  if (line.compare(0, start.size(), start) != 0) return false;
  size_t keyEnd = line.find('"', start.size());
  if (keyEnd == std::string::npos || line.compare(keyEnd, middle.size(), middle) != 0) return false;
  size_t valueStart = keyEnd + middle.size();
  size_t valueEnd = line.find('"', valueStart);
  if (valueEnd == std::string::npos || line.compare(valueEnd, std::string::npos, end) != 0) return false;
  return unescape(line.substr(start.size(), keyEnd - start.size()), key) &&
         unescape(line.substr(valueStart, valueEnd - valueStart), value);
}

}  // namespace engine
