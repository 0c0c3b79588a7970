// @file Checked filling of printf-style formats that come from layouts or master data.
#include "Classes/core/LayoutFormat.h"

#include <cstdio>
#include <cstring>

#include "engine/base/CCLog.h"

namespace {

// Fills a format piece by piece: fill copies plain characters and hands each conversion to
// fillConversion, which checks it against the next argument before snprintf sees it. One refused
// conversion discards everything built so far.
constexpr const char* kFlags = "-+ 0#";
constexpr int kWidthDigits = 2;

// strchr also finds the terminator, so a NUL character would count as a flag without the first
// test.
bool isFlag(char c) { return c != '\0' && std::strchr(kFlags, c) != nullptr; }

}  // namespace

std::string LayoutFormat::fill(const std::string& format, const std::vector<Argument>& arguments) {
  std::string out;
  size_t next = 0;
  for (size_t at = 0; at < format.size();) {
    if (format[at] != '%') {
      out += format[at++];
      continue;
    }
    // "%%" is handled before the argument check, so it uses up no argument.
    if (at + 1 < format.size() && format[at + 1] == '%') {
      out += '%';
      at += 2;
      continue;
    }
    ++at;
    if (next >= arguments.size() || !fillConversion(format, &at, arguments[next], &out)) {
      CCLog("LayoutFormat: the format \"%s\" does not take the given arguments", format.c_str());
      return format;
    }
    ++next;
  }
  return out;
}

// `position` stands just after the "%"; on success it moves past the conversion.
bool LayoutFormat::fillConversion(const std::string& format, size_t* position, const Argument& argument,
                                  std::string* out) {
  std::string conversion = "%";
  size_t at = *position;
  while (at < format.size() && isFlag(format[at])) conversion += format[at++];
  int widthDigits = 0;
  while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
    // Leading zeros were already taken as flags, so only the digits after them count towards the
    // width.
    if (++widthDigits > kWidthDigits) return false;
    conversion += format[at++];
  }
  if (at >= format.size() || format[at] != (argument.isText ? 's' : 'd')) return false;
  // The number is a long, hence "ld": "%03d" with 7 is printed through "%03ld" as "007".
  conversion += argument.isText ? "s" : "ld";
  const auto print = [&](char* buffer, size_t size) {
    return argument.isText ? std::snprintf(buffer, size, conversion.c_str(), argument.text.c_str())
                           : std::snprintf(buffer, size, conversion.c_str(), argument.number);
  };
  // The first pass only measures; the second writes into a buffer with one extra byte for the
  // terminator, which is then cut off.
  const int length = print(nullptr, 0);
  if (length < 0) return false;
  std::string piece(static_cast<size_t>(length) + 1, '\0');
  print(&piece[0], piece.size());
  piece.resize(static_cast<size_t>(length));
  *out += piece;
  *position = at + 1;
  return true;
}
