// @file The mini room's lock message, shown by the home's room button and the school map: a configured text with the chapter and the sequence of the required mission.
#pragma once

#include <string>

class MinivothLockMessage {
 public:
  static constexpr const char* kDefaultText = "ミニヴォスはメインミッション%d - %dクリア後に入れるようになるぞ！";
  static constexpr int kFallbackChapter = 5;
  static constexpr int kFallbackSequence = 10;
  static constexpr int kMaxCharacters = 127;

  // The text comes from the master configuration, so it is never used as a printf format: its
  // first two "%d" take the two numbers, left to right, and every other character ("%"
  // included) stays as it is. The result is cut to 127 characters on a character boundary.
  static std::string fill(const std::string& text, int chapter, int sequence);
  // The configured text (or the built-in one) filled with the chapter and the sequence of the
  // required main mission, 5 and 10 when that mission row is missing.
  static std::string text();
};
