// @file The numbered file and cue names of the quest chapter captions and voices.
#include "Classes/ccb/parts/quest/QuestTeropFiles.h"

#include <cstdio>

namespace QuestTeropFiles {

std::string layoutName(const char* prefix, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return std::string(prefix) + digits;
}

std::string voiceName(const char* prefix, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%05d", number);
  return std::string(prefix) + digits + ".hca";
}

}  // namespace QuestTeropFiles
