// @file App version texts read as three numbers.
#include "platform/VersionNumber.h"

#include <cctype>
#include <tuple>

namespace {

long leadingNumber(const std::string& text) {
  long value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    if (value > 100000000L) break;  // a longer run of digits changes no comparison of real versions
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

VersionNumber VersionNumber::parse(const std::string& text) {
  VersionNumber version;
  size_t first = text.find('.');
  if (first == std::string::npos) {
    version.major = leadingNumber(text);
    return version;
  }
  size_t last = text.rfind('.');
  version.major = leadingNumber(text.substr(0, first));
  if (last > first) version.minor = leadingNumber(text.substr(first + 1, last - first - 1));
  version.patch = leadingNumber(text.substr(last + 1));
  return version;
}

bool VersionNumber::operator<(const VersionNumber& other) const {
  return std::tie(major, minor, patch) < std::tie(other.major, other.minor, other.patch);
}
