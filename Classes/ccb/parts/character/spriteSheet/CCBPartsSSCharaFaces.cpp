// @file The default faces of the characters and the timeline names of the sprite-sheet characters.
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"

#include "data/work/CharacterDataWork.h"

namespace {

// Answers which face a character starts with and which timeline name stands at an index. Both
// public face functions pass straight to defaultFace, which checks its arguments, looks the
// character up in the master data and only then reads the constant table.
constexpr int kFirstCharacter = 1;
// Sizes the table as well as the range check. Raising it without adding a row would zero-fill the
// new row and give face 0.
constexpr int kLastCharacter = 63;
constexpr int kFallbackFace = 1;

// Per character from 1: the stand-image face (type 0), then the thumbnail face (type 1).
const int kDefaultFaces[kLastCharacter][2] = {
  { 1, 5 },  { 1, 4 },  { 1, 5 },  { 1, 5 },  { 1, 5 },  { 1, 2 },  { 5, 2 },  { 11, 5 }, { 1, 5 },
  { 1, 11 }, { 1, 2 },  { 5, 3 },  { 5, 2 },  { 1, 5 },  { 1, 2 },  { 1, 5 },  { 5, 1 },  { 5, 2 },
  { 5, 2 },  { 5, 1 },  { 5, 2 },  { 5, 2 },  { 5, 2 },  { 1, 2 },  { 1, 11 }, { 1, 5 },  { 5, 2 },
  { 5, 11 }, { 1, 11 }, { 5, 2 },  { 1, 5 },  { 5, 11 }, { 1, 5 },  { 1, 11 }, { 1, 2 },  { 5, 2 },
  { 1, 2 },  { 1, 2 },  { 1, 5 },  { 5, 2 },  { 11, 5 }, { 2, 5 },  { 2, 5 },  { 5, 2 },  { 5, 2 },
  { 1, 4 },  { 5, 2 },  { 5, 2 },  { 5, 2 },  { 5, 2 },  { 1, 11 }, { 5, 2 },  { 1, 2 },  { 1, 2 },
  { 5, 2 },  { 5, 2 },  { 5, 2 },  { 5, 2 },  { 5, 2 },  { 5, 2 },  { 5, 2 },  { 5, 2 },  { 5, 2 },
};

const char* const kAnimeNames[] = { "normal-idle", "happy-in", "happy-in2" };

// The range check comes first because id and type index the table directly. Character 8 with type
// 0 reads row 7, { 11, 5 }, and gets 11.
int defaultFace(int type, int characterId) {
  if (characterId < kFirstCharacter || characterId > kLastCharacter || type < 0 || type > 1) return kFallbackFace;
  MCharacter character;
  // The row serves only as proof that the character exists; none of its fields is read.
  if (!Data::CharacterDataWork().getMCharacter(&character, characterId)) return kFallbackFace;
  return kDefaultFaces[characterId - kFirstCharacter][type];
}

}  // namespace

int getCharaStandImageDefaultFace(int type, int characterId, int /*costumeType*/, int /*poseType*/) {
  return defaultFace(type, characterId);
}

int getCharaThumbnailDefaultFace(int type, int characterId, int /*costumeType*/) {
  return defaultFace(type, characterId);
}

const char* GetSSCharaBaseAnimeName(int index) {
  // Counted from the array, so a name added there is reachable without a change here. With three
  // names, index 3 gives "".
  const int count = static_cast<int>(sizeof kAnimeNames / sizeof kAnimeNames[0]);
  if (index < 0 || index >= count) return "";
  return kAnimeNames[index];
}
