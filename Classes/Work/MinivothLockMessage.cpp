// @file The mini room's lock message.
#include "Classes/Work/MinivothLockMessage.h"

#include "Classes/core/Util.h"
#include "data/master/common/MConfigKey.h"
#include "data/master/school/MMainMission.h"
#include "data/work/CommonDataWork.h"
#include "data/work/SchoolDataWork.h"

std::string MinivothLockMessage::fill(const std::string& text, int chapter, int sequence) {
  const int numbers[] = { chapter, sequence };
  std::string filled;
  size_t used = 0;
  size_t at = 0;
  while (at < text.size()) {
    // Once both numbers are placed, a later "%d" is copied as plain text: "%d-%d-%d" with 5 and 10
    // gives "5-10-%d".
    if (used < 2 && text.compare(at, 2, "%d") == 0) {
      filled += std::to_string(numbers[used++]);
      at += 2;
      continue;
    }
    filled += text[at++];
  }
  if (Util::wlen(filled.c_str()) <= kMaxCharacters) return filled;
  // substr counts bytes, so the character limit is first turned into a byte length.
  return filled.substr(0, static_cast<size_t>(Util::wlentobyte(filled.c_str(), kMaxCharacters)));
}

std::string MinivothLockMessage::text() {
  const char* configured = Data::CommonDataWork::getMConfigValue(Data::MConfigKey::MINIVOTH_TUTORIAL_DISABLE_WORD);
  // A null pointer alone selects the built-in text; an empty configured string stays empty.
  const std::string format = configured ? configured : kDefaultText;
  const int missionId = Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::MINIVOTH_TUTORIAL_REQUIREMENT_MAIN_MISSION_ID);
  MMainMission mission {};
  // On a failed lookup the row is not read, and the built-in text then shows "5 - 10".
  if (!Data::SchoolDataWork().getMMainMission(&mission, missionId)) {
    return fill(format, kFallbackChapter, kFallbackSequence);
  }
  return fill(format, mission.questChapterId, mission.missionSeq);
}
