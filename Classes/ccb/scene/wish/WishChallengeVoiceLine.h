// @file The event character's line in the create-challenge screens: the voice picked from the
// situation's voices on the seeded source, and its text as the message window shows it.
#pragma once

#include <string>
#include <vector>

#include "data/master/wish/MWishChallengeVoice.h"

class WishChallengeVoiceLine {
 public:
  static constexpr size_t kMaxBytes = 256;

  // One of the voices, uniformly on `Util::createRand`; false when there is none.
  static bool pick(const std::vector<MWishChallengeVoice>& voices, MWishChallengeVoice* out);
  // Each two-character sequence backslash-n becomes a line break; at most 256 bytes are kept, cut
  // on a UTF-8 character boundary.
  static std::string text(const char* serif);
};
