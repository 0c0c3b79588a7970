// @file The plain records of the story catalogue: chronological popup rows, reached chapters, episodes, mission and daily stories.
#pragma once

#include <string>
#include <vector>

namespace Work {

// One readable story of a chronological popup row.
struct ChronologicalNovelSet {
  bool isOpen { false };
  int novelId { 0 };
};

// One row of a chronological popup; a row with a banner image holds no stories.
struct ChronologicalDataInfo {
  int infoType { 0 };
  std::string bannerImage;
  std::string title;
  std::vector<ChronologicalNovelSet> novelSets;
};

// The kinds of chronological popup rows.
enum ChronologicalInfoType {
  kChronologicalInfoNone = 0,
  kChronologicalInfoQuestStory = 1,
  kChronologicalInfoMainMission = 2,
  kChronologicalInfoEventType2 = 3,
  kChronologicalInfoEventType3 = 4,
  kChronologicalInfoPvp = 5,
  kChronologicalInfoProduce = 6,
  kChronologicalInfoRaid = 7,
  kChronologicalInfoGvg = 8,
  kChronologicalInfoDicegame = 9,
  kChronologicalInfoWish = 10,
};

// A quest chapter the player has reached; the title split at its first full-width space.
struct QuestChapterData {
  char chapterHead[32] {};
  char chapterName[64] {};
  int chapterId { 0 };
};

// One readable episode of a quest chapter.
struct QuestStoryData {
  char storyLabel[64] {};
  int questNovelType { 0 };
  int novelId { 0 };
};

// One main mission of a chapter, with its before and after stories.
struct MissionStoryData {
  char missionName[64] {};
  int beforeNovelId { 0 };
  int afterNovelId { 0 };
  bool afterNovelOpen { false };
};

// One published daily story; `targetTime` is its moment in seconds.
struct DailyStoryData {
  char title[64] {};
  int novelId { 0 };
  int targetTime { 0 };
};

}  // namespace Work
