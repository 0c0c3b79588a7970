// @file The numbered file and cue names of the quest chapter captions and voices.
#pragma once

#include <string>

namespace QuestTeropFiles {

// "<prefix>%02d": the caption number with two digits at least (7 → "07", 123 → "123").
std::string layoutName(const char* prefix, int number);
// "<prefix>%05d.hca": the voice cue of the caption number, five digits.
std::string voiceName(const char* prefix, int number);

}  // namespace QuestTeropFiles
