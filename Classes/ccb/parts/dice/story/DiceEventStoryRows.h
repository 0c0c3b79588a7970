// @file What the dice event's story list shows, without a scene: a student's novels with their GOOD CHOICE locks, the opening and ending novels, and where the list starts scrolled.
#pragma once

#include <vector>

#include "Classes/ccb/parts/alleventstory/AllEventStoryRows.h"
#include "data/user/IUserDicegameCharacterNovel.h"

namespace DiceEventStoryRows {

constexpr int kStorySceneId = 150;
constexpr int kStoryTypeOpening = 1;
constexpr int kStoryTypeEnding = 3;
constexpr float kNoStoredOffset = -9999.0f;

// One student's novels of the event (the MDicegameCharacterNovel rows in table order): title,
// novel id, the GOOD CHOICE count each needs (`sortKey`) and whether the count the player reached
// (the student's row of `userNovels`, 0 without one) unlocks it. `reachedCount` takes that count.
std::vector<TAllEventStoryCellData> characterRows(int eventId, int characterId,
                                                  const std::vector<IUserDicegameCharacterNovel>& userNovels,
                                                  int* reachedCount);

// The novel of the event's opening (story type 1) or ending (3), sequence 1; 0 without its row.
int mainNovelId(int eventId, int storyType);

// Where the list starts: back from the story scene with a stored offset (above -9999), that
// offset (0 for a positive one); otherwise the top, which `useTop` reports.
struct StartOffset {
  bool useTop { true };
  float y { 0 };
};
StartOffset startOffset(float storedY, int previousSceneId);

}  // namespace DiceEventStoryRows
