// @file The mini-room button's lock message.
#include "Classes/ccb/parts/mypage/MinivothLockMessage.h"

#include "Classes/core/Util.h"

// Puts the chapter in place of the first "%d" and the sequence in place of the second, so "%d-%d"
// with 3 and 12 becomes "3-12"; further ones stay as text. Results above kMaxCharacters are
// shortened.
std::string MinivothLockMessage::fill(const std::string& text, int chapter, int sequence) {
  const int numbers[] = { chapter, sequence };
  std::string filled;
  size_t used = 0;
  size_t at = 0;
  while (at < text.size()) {
    if (used < 2 && text.compare(at, 2, "%d") == 0) {
      filled += std::to_string(numbers[used++]);
      at += 2;
      continue;
    }
    filled += text[at++];
  }
  if (Util::wlen(filled.c_str()) <= kMaxCharacters) return filled;
  return filled.substr(0, static_cast<size_t>(Util::wlentobyte(filled.c_str(), kMaxCharacters)));
}
