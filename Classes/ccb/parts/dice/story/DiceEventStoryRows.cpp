// @file The dice event story list's rows, main novels and starting offset.
#include "Classes/ccb/parts/dice/story/DiceEventStoryRows.h"

#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "data/work/DicegameDataWork.h"

namespace DiceEventStoryRows {

// Turns the dice event's master rows and the player's own rows into plain values for the story
// list, without touching any node. The count a student has reached is looked up first, since the
// lock of each novel is decided by comparing with it. The opening and ending novels and the
// starting scroll offset are separate lookups that share no state with the rows.
std::vector<TAllEventStoryCellData> characterRows(int eventId, int characterId,
                                                  const std::vector<IUserDicegameCharacterNovel>& userNovels,
                                                  int* reachedCount) {
  int reached = 0;
  for (const IUserDicegameCharacterNovel& row : userNovels) {
    if (row.eventId == eventId && row.characterId == characterId) {
      // The first matching row decides; later ones for the same student are not added up.
      reached = row.successCount;
      break;
    }
  }
  std::vector<TAllEventStoryCellData> rows;
  const auto novels = Data::DicegameDataWork().getMDicegameCharacterNovelList(static_cast<unsigned>(eventId),
                                                                             static_cast<unsigned>(characterId));
  for (const MDicegameCharacterNovel& novel : novels) {
    TAllEventStoryCellData cell;
    cell.novelId = novel.novelId;
    cell.title = novel.novelTitle;
    cell.sortKey = novel.successCountConditon;
    // Reaching the count exactly is enough: with 3 reached, novels that need 1 and 3 are open and
    // one that needs 5 is locked.
    cell.isRelease = reached >= novel.successCountConditon;
    rows.push_back(cell);
  }
  // Callers that don't need the count may pass null.
  if (reachedCount) *reachedCount = reached;
  return rows;
}

int mainNovelId(int eventId, int storyType) {
  MDicegameNovel novel;
  if (!Data::DicegameDataWork().getMDicegameNovel(static_cast<unsigned>(eventId), static_cast<unsigned>(storyType), 1,
                                                  &novel)) {
    return 0;
  }
  return novel.novelId;
}

StartOffset startOffset(float storedY, int previousSceneId) {
  StartOffset start;
  // The hand-over record's own default (-10000) lies below the mark too.
  if (storedY <= kNoStoredOffset || previousSceneId != kStorySceneId) return start;
  start.useTop = false;
  // A stored -250 is kept, while 40 becomes 0.
  start.y = storedY > 0 ? 0 : storedY;
  return start;
}

}  // namespace DiceEventStoryRows
