// @file Shared static utilities: text and number operations.
#include <cstdio>
#include <cstdlib>

#include "Classes/Work/MyUserWork.h"
#include "Classes/core/Util.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Random.h"

namespace {

// Cuts, replaces, formats and encodes text, and turns numbers into digits. Functions that count
// characters go through string2Vector, so their lengths are in UTF-8 characters; the replace and
// split functions work on bytes. Results are new strings or vectors, and the input is left as it
// was.
constexpr long kCommaNumberCap = 99999999;
constexpr int kRandomDigitCap = 100000000;
// The yen sign U+00A5 as its two UTF-8 bytes, followed by the letter n.
constexpr const char* kYenNewLine = "\xC2\xA5n";
constexpr const char* kIdeographicSpace = "\xE3\x80\x80";
constexpr const char* kUserNamePlaceholder = "@@user_name@@";

std::string joined(const std::vector<std::string>& characters, size_t first, size_t count) {
  std::string text;
  // Stops at the end of the list, so a count that reaches too far takes what there is.
  for (size_t index = first; index < characters.size() && index < first + count; ++index) text += characters[index];
  return text;
}

}  // namespace

std::string Util::createRandomString(int length) {
  // `length` includes one place that is not filled: 5 gives four letters, and 1 or less gives an
  // empty text.
  if (length <= 1) return std::string();
  engine::srand48(static_cast<long>(engine::time(nullptr)));
  std::string text;
  for (int index = 0; index < length - 1; ++index) text += static_cast<char>('a' + engine::lrand48() % 26);
  return text;
}

int Util::string2int(const CCString* text) { return text ? text->intValue() : 0; }

std::string Util::stringCut(const std::string& text, int start, int length) {
  const std::vector<std::string> characters = string2Vector(text);
  const int count = static_cast<int>(characters.size());
  if (start < 0 || start >= count) return text;
  // From "あいうえ", start 1 and length 2 give "いう"; length 9 is cut to 3 and gives "いうえ".
  if (length < 0 || start + length > count) length = count - start;
  return joined(characters, static_cast<size_t>(start), static_cast<size_t>(length));
}

std::string Util::stringOmission(const std::string& text, int max, const std::string& suffix) {
  const std::vector<std::string> characters = string2Vector(text);
  if (static_cast<int>(characters.size()) <= max) return text;
  // With max 5 and the suffix "...", seven characters keep their first 2, five in all. A suffix
  // longer than max leaves no room, and the result is the suffix alone.
  const int kept = max - static_cast<int>(string2Vector(suffix).size());
  return joined(characters, 0, kept > 0 ? static_cast<size_t>(kept) : 0) + suffix;
}

// Null means nothing was found. An empty name contains no space, so a result holds just one of the
// two keys.
CCDictionary* Util::userNameCheck(const std::string& name) {
  const bool countShort = name.empty();
  const bool hasSpace = name.find(' ') != std::string::npos || name.find(kIdeographicSpace) != std::string::npos;
  if (!countShort && !hasSpace) return nullptr;
  CCDictionary* result = CCDictionary::create();
  if (countShort) result->setObject(CCString::create("1"), "countShort");
  if (hasSpace) result->setObject(CCString::create("1"), "hasSpace");
  return result;
}

std::string Util::replace(const std::string& text, const std::string& from, const std::string& to) {
  // An empty `to` leaves the text unchanged; removal is done by replaceEmpty.
  if (text.empty() || from.empty() || to.empty()) return text;
  std::string result = text;
  // The search goes on behind the inserted text, so replacing "a" with "aa" ends instead of
  // matching its own output.
  for (size_t position = result.find(from); position != std::string::npos;
       position = result.find(from, position + to.size())) {
    result.replace(position, from.size(), to);
  }
  return result;
}

std::string Util::replaceEmpty(const std::string& text, const std::string& from) {
  if (text.empty() || from.empty()) return text;
  std::string result = text;
  // The search goes on at the cut and does not step back: removing "ab" from "aabb" leaves "ab".
  for (size_t position = result.find(from); position != std::string::npos; position = result.find(from, position)) {
    result.erase(position, from.size());
  }
  return result;
}

std::string Util::replaceNewLine(const std::string& text) { return replace(text, kYenNewLine, "\n"); }

std::string Util::replaceMessage(const std::string& text) {
  // Line breaks are replaced first, so a "¥n" inside the player's name is not turned into one.
  return replace(replaceNewLine(text), kUserNamePlaceholder, Work::MyUserWork::getName());
}

std::string Util::formatDate(const std::string& text) {
  int year = 0, month = 0, day = 0;
  char first = 0, second = 0;
  // Reading stops after the day, so a time behind it is ignored. The day is checked against 31
  // whatever the month, and the year is read but not shown.
  if (std::sscanf(text.c_str(), "%d%c%d%c%d", &year, &first, &month, &second, &day) != 5 || month < 1 ||
      month > 12 || day < 1 || day > 31) {
    CCLogError("Util: not a date: %s", text.c_str());
    return std::string();
  }
  return std::to_string(month) + "/" + std::to_string(day);
}

std::vector<int> Util::checkDigit(int value, int power) {
  long long limit = 1;
  // The limit of 18 rounds keeps the power of ten within a long long.
  for (int index = 0; index < power && index < 18; ++index) limit *= 10;
  long long remaining = value < 0 ? 0 : value;
  // 123 with power 2 is capped to 99 and gives 9, 9; with power 4 it gives 3, 2, 1.
  if (remaining > limit - 1) remaining = limit - 1;
  std::vector<int> digits;
  // The body runs once even for 0, which gives the single digit 0. A negative value has become 0
  // by then.
  do {
    digits.push_back(static_cast<int>(remaining % 10));
    remaining /= 10;
  } while (remaining > 0);
  return digits;
}

std::string Util::convertStringToNumberWithComma(long value) {
  const bool negative = value < 0;
  // Negated as unsigned, because the smallest long has no positive counterpart.
  unsigned long magnitude = negative ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  if (magnitude > static_cast<unsigned long>(kCommaNumberCap)) magnitude = kCommaNumberCap;
  const std::string digits = std::to_string(magnitude);
  std::string text = negative ? "-" : "";
  for (size_t index = 0; index < digits.size(); ++index) {
    // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
    // before index 1 (6 left) and one before index 4 (3 left).
    if (index > 0 && (digits.size() - index) % 3 == 0) text += ',';
    text += digits[index];
  }
  return text;
}

int Util::getRandomNumberOfDigit(int max) {
  if (max < 2) return 0;
  if (max <= 9) return static_cast<int>(engine::arc4random() % static_cast<uint32_t>(max));
  const int bound = max < kRandomDigitCap ? max : kRandomDigitCap;
  return static_cast<int>(engine::arc4random_uniform(static_cast<uint32_t>(bound)));
}

std::vector<std::string> Util::string2Vector(const std::string& text) {
  std::vector<std::string> characters;
  size_t position = 0;
  while (position < text.size()) {
    const auto lead = static_cast<unsigned char>(text[position]);
    // The first byte alone decides the length: 0xE3 is below 0xF0 and takes 3 bytes. A leading
    // byte-order mark counts as a character here, unlike in wlen.
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A character cut short by the end of the text keeps what there is.
    if (position + length > text.size()) length = text.size() - position;
    characters.push_back(text.substr(position, length));
    position += length;
  }
  return characters;
}

std::vector<std::string> Util::split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  if (separator.empty()) return { text };
  size_t start = 0;
  for (size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, start)) {
    pieces.push_back(text.substr(start, found - start));
    start = found + separator.size();
  }
  // The rest is added even when empty, so "a,,b" gives "a", "", "b" and "a," gives "a", "".
  pieces.push_back(text.substr(start));
  return pieces;
}

std::vector<std::string> Util::split(const std::string& text, char separator) {
  return split(text, std::string(1, separator));
}

std::string Util::urlEncode(const std::string& text, bool spaceAsPlus) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string encoded;
  // Read as unsigned, so bytes from 0x80 up give a table index from 0 to 15: 0xE3 becomes "%E3".
  for (unsigned char byte : text) {
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (plain) {
      encoded += static_cast<char>(byte);
    } else if (byte == ' ' && spaceAsPlus) {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}
