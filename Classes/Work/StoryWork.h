// @file The story catalogue: chronological lists and popup rows, reached chapters and their episodes, mission and daily stories.
#pragma once

#include <vector>

#include "Classes/Work/StoryRecords.h"
#include "Classes/Work/StoryWorkRecords.h"
#include "Classes/network/ApiConnectCallback.h"
#include "data/master/school/MMainMission.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/master/story/MStoryData.h"

namespace Work {

// Reads the master and player tables afresh at every call and returns plain records; holds
// nothing and sends nothing. Missing rows give shorter or empty lists, never a failure.
class StoryWork : public Network::ApiConnectCallback {
 public:
  static constexpr const char* kLastReadKeyFormat = "CHRONOLOGICAL_lastReadId_%d";

  StoryWork() = default;
  ~StoryWork() override = default;

  // ---- chronological catalogue ----
  std::vector<MChronologicalStoryGroup> getChronologicalStoryGroupListAll();
  std::vector<MChronologicalStory> getChronologicalStoryListAll();
  std::vector<MChronologicalMainStory> getChronologicalMainStoryListAll();
  std::vector<MChronologicalEventStory> getChronologicalEventStoryListAll();
  // The group's entries already added (by their add time), by view order.
  std::vector<MChronologicalStory> getChronologicalStoryListWithGroupId(int groupId);
  std::vector<MChronologicalMainStory> getChronologicalMainStoryListChronologicalId(int chronologicalId);
  std::vector<MChronologicalEventStory> getChronologicalEventStoryListWithEventId(int eventId);
  // The event's story banner; empty when it has none.
  std::string getBannerImage(int eventId);

  // ---- popup rows ----
  std::vector<ChronologicalDataInfo> createChronologicalDataInfoFromMainStory(const MChronologicalStory& story);
  std::vector<ChronologicalDataInfo> createChronologicalDataInfoFromOtherEvent(const MChronologicalStory& story);
  std::vector<ChronologicalDataInfo> createChronologicalDataInfoFromEventProduce(const APIEventStoryGetParam& param);
  std::vector<ChronologicalDataInfo> createChronologicalDataInfoFromEventRaid(const APIEventStoryGetParam& param);
  std::vector<ChronologicalDataInfo> createChronologicalDataInfoFromEventGvg(const APIEventStoryGetParam& param);
  std::vector<ChronologicalDataInfo> createChronologicalDataInfoFromEventDicegame(const APIEventStoryGetParam& param);
  std::vector<ChronologicalDataInfo> createChronologicalDataInfoFromEventWish(const APIEventStoryGetParam& param);

  // ---- main-quest progress ----
  // The reached chapters of one chapter type, or of every type.
  std::vector<QuestChapterData> getProgressQuest(int chapterType);
  std::vector<QuestChapterData> getProgressQuest();
  std::vector<MQuestNovel> getQuestNovelListFromChapterId(int chapterId);
  std::vector<QuestStoryData> getProgressQuestStory(int chapterId);
  // The last of the player's missions that has a master row; false when none has.
  bool getTopMainMission(MMainMission& out, unsigned& statusType);
  std::vector<MissionStoryData> getProgressMissionStory(int chapterId);
  // The story after `novelId` in the chapter at `chapterIndex`; false (nothing changed) when
  // there is none or an index lies outside its list.
  bool nextQuestStoryIsOpened(int& novelId, int chapterType, int chapterIndex, int& storyIndex);
  bool nextMissionStoryIsOpened(int& novelId, int chapterType, int chapterIndex, int& storyIndex);

  // ---- daily stories ----
  std::vector<int> getDailyStoryCountYearList();
  std::vector<int> getDailyStoryCountMonthList(int year);
  std::vector<DailyStoryData> getDailyStoryList(int year, int month);

  // ---- last read entry (per user id) ----
  int getLastReadingChronologicalId();
  void setLastReadingChronologicalId(int chronologicalId);

  // The title split at its first full-width space: the head with the space, and the rest.
  static void splitChapterTitle(const char* title, QuestChapterData* out);
  // The label of an episode of this quest-novel type; empty for an unknown type.
  static std::string questNovelLabel(int questNovelType);
};

}  // namespace Work
