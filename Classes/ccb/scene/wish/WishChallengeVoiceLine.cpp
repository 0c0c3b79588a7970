// @file The event character's line in the create-challenge screens.
#include "Classes/ccb/scene/wish/WishChallengeVoiceLine.h"

#include "Classes/Work/ReplyReader.h"
#include "Classes/core/Util.h"

// Picks a random voice and prepares its text for the message window.
bool WishChallengeVoiceLine::pick(const std::vector<MWishChallengeVoice>& voices, MWishChallengeVoice* out) {
  if (voices.empty() || !out) return false;
  const int index = Util::createRand(0, static_cast<int>(voices.size()) - 1);
  *out = voices[static_cast<size_t>(index)];
  return true;
}

std::string WishChallengeVoiceLine::text(const char* serif) {
  if (!serif) return std::string();
  std::string line;
  for (const char* at = serif; *at; ++at) {
    // A backslash at the very end is kept, since at[1] is then the terminating zero.
    if (at[0] == '\\' && at[1] == 'n') {
      line += '\n';
      ++at;
      continue;
    }
    line += *at;
  }
  // One byte more than the limit, for the terminating zero.
  char kept[kMaxBytes + 1];
  Work::copyTextField(kept, sizeof kept, line.c_str());
  return kept;
}
