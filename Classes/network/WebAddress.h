// @file A web address read the way a browser reads it, for deciding which host a page is on.
#pragma once

#include <string>

namespace Network {

// The parts of an absolute http(s) address that decide where a page comes from. Reading follows
// the browsers: spaces and control characters around the text are dropped, tabs and line breaks
// inside it are ignored, and a backslash counts as "/" (so "https://evil.test\@game.example/"
// is a page of evil.test). Whatever cannot be read for certain is refused, never guessed at.
struct WebAddress {
  std::string scheme;  // lower case: "http" or "https"
  std::string host;    // lower case; an IPv6 host keeps its brackets
  int port{ 0 };       // 0 when the address names none
  bool hasUserInfo{ false };

  // False (and `out` untouched) for anything but a well-formed absolute http or https address.
  static bool parse(const std::string& url, WebAddress& out);
  // The host of an address, or "" when it cannot be read.
  static std::string hostOf(const std::string& url);
};

}  // namespace Network
