// @file The records of the album work: one voice set of a character to bring onto the device.
#pragma once

namespace Work {

// A character's voices of one voice group, as the battles and the album ask for them.
struct CharacterVoiceKey {
  int characterId { 0 };
  int voiceGroupType { 0 };
};

inline bool operator==(const CharacterVoiceKey& a, const CharacterVoiceKey& b) {
  return a.characterId == b.characterId && a.voiceGroupType == b.voiceGroupType;
}

}  // namespace Work
