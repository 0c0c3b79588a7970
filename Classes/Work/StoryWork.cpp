// @file The story catalogue built from the master and player tables at every call.
#include "Classes/Work/StoryWork.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/core/ZelvothTime.h"
#include "data/work/DicegameDataWork.h"
#include "data/work/EventDataWork.h"
#include "data/work/GvgDataWork.h"
#include "data/work/ProduceEventDataWork.h"
#include "data/work/PvPDataWork.h"
#include "data/work/QuestDataWork.h"
#include "data/work/RaidDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "data/work/StoryDataWork.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"

namespace Work {

namespace {

// Builds the story lists by joining master rows with the player's progress at each call; the one
// thing stored is the last read entry, under a key per user. The catalogue functions turn a
// chronological story or an event reply into popup rows, whose novel sets pair an open flag with a
// novel id. For the main story those flags come from the quest and mission progress functions
// further down, which list just what the player has reached. Daily stories are first filtered by
// publication and then grouped by local year and month.
constexpr const char* kFullWidthSpace = "\xE3\x80\x80";  // U+3000
constexpr const char* kOpening = "オープニング";
constexpr const char* kEnding = "エンディング";
// missionSeq runs on through the chapters: 1 to 10 belong to the first, 11 to 20 to the second.
constexpr int kMissionsPerChapter = 10;
// Four hours in seconds: a target date that means midnight gives a moment at 04:00.
constexpr long kDailyStoryOffset = 14400;
constexpr long kDailyStoryDelay = 86399;
constexpr int kEventTypeOther = 2;
constexpr int kEventTypePvp = 3;

// The size is deduced from the array, so it can't disagree with the field; passing a pointer does
// not compile.
template <size_t N>
void copyText(char (&field)[N], const char* text) {
  copyTextField(field, N, text);
}

template <typename Row>
void sortByViewOrder(std::vector<Row>& rows) {
  // Not a stable sort: rows that share a viewOrder may come out in any order, so the values should
  // differ within one list.
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.viewOrder < b.viewOrder; });
}

ChronologicalDataInfo makeRow(int infoType, const std::string& title) {
  ChronologicalDataInfo row;
  row.infoType = infoType;
  row.title = title;
  return row;
}

ChronologicalDataInfo storyRow(int infoType, const std::string& title, int novelId, bool open) {
  ChronologicalDataInfo row = makeRow(infoType, title);
  // The flag comes first and the novel id second, as in the sets that other functions push
  // themselves.
  row.novelSets.push_back({ open, novelId });
  return row;
}

// Adds the banner row of the event when it has a banner.
void addBanner(StoryWork& work, int infoType, int eventId, std::vector<ChronologicalDataInfo>* rows) {
  const std::string banner = work.getBannerImage(eventId);
  if (banner.empty()) return;
  ChronologicalDataInfo row = makeRow(infoType, std::string());
  row.bannerImage = banner;
  rows->push_back(row);
}

// Shared by the PvP, GvG and wish events, whose two stories are open without any release list. The
// result is the banner, if there is one, then the opening, then the ending.
std::vector<ChronologicalDataInfo> openingAndEnding(StoryWork& work, int infoType, int eventId, int openingId,
                                                    int endingId) {
  std::vector<ChronologicalDataInfo> rows;
  addBanner(work, infoType, eventId, &rows);
  rows.push_back(storyRow(infoType, kOpening, openingId, true));
  rows.push_back(storyRow(infoType, kEnding, endingId, true));
  return rows;
}

// The daily story's moment, and whether it is published now.
long dailyMoment(const MDailyNovel& row) { return ZelvothTime::getTimeFromAPIFormatUTC(row.targetDate) + kDailyStoryOffset; }

// The comparison is strict, so a story appears a full day after its moment: at 86399 seconds it is
// still hidden, at 86400 it shows.
bool isPublished(long moment) { return ZelvothTime::sharedTime()->getNowTimeJST() - moment > kDailyStoryDelay; }

// The year and month (1 to 12) of a moment in the device's local calendar.
void localYearMonth(long moment, int* year, int* month) {
  const time_t seconds = static_cast<time_t>(moment);
  tm fields {};
  // Fills a caller-owned struct instead of the shared buffer of localtime. The year counts from
  // 1900 and the month from 0, hence the additions below.
  localtime_r(&seconds, &fields);
  *year = fields.tm_year + 1900;
  *month = fields.tm_mon + 1;
}

// Keeps table order, which getDailyStoryList relies on when it walks the rows backwards.
std::vector<MDailyNovel> publishedDailyStories() {
  std::vector<MDailyNovel> rows;
  for (const MDailyNovel& row : Data::SchoolDataWork().getMDailyNovelListAll()) {
    if (isPublished(dailyMoment(row))) rows.push_back(row);
  }
  return rows;
}

std::string lastReadKey() {
  char key[64];
  // The user id is part of the key, so two accounts on one device keep separate marks. It is read
  // at each call and follows a change of account.
  std::snprintf(key, sizeof(key), StoryWork::kLastReadKeyFormat, MyUserWork::getUserId());
  return key;
}

}  // namespace

// ---- chronological catalogue ----

std::vector<MChronologicalStoryGroup> StoryWork::getChronologicalStoryGroupListAll() {
  return Data::StoryDataWork().getMChronologicalStoryGroupListAll();
}

std::vector<MChronologicalStory> StoryWork::getChronologicalStoryListAll() {
  return Data::StoryDataWork().getMChronologicalStoryListAll();
}

std::vector<MChronologicalMainStory> StoryWork::getChronologicalMainStoryListAll() {
  return Data::StoryDataWork().getMChronologicalMainStoryListAll();
}

std::vector<MChronologicalEventStory> StoryWork::getChronologicalEventStoryListAll() {
  return Data::StoryDataWork().getMChronologicalEventStoryListAll();
}

std::vector<MChronologicalStory> StoryWork::getChronologicalStoryListWithGroupId(int groupId) {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  std::vector<MChronologicalStory> rows;
  for (const MChronologicalStory& row : getChronologicalStoryListAll()) {
    if (row.chronologicalGroupId != groupId) continue;
    // Entries whose addDatetime has not passed yet stay out of the list; this is the one date test
    // among the chronological queries.
    if (!clock->beyondTime(ZelvothTime::getTimeFromAPIFormatJST(row.addDatetime))) continue;
    rows.push_back(row);
  }
  sortByViewOrder(rows);
  return rows;
}

std::vector<MChronologicalMainStory> StoryWork::getChronologicalMainStoryListChronologicalId(int chronologicalId) {
  std::vector<MChronologicalMainStory> rows;
  for (const MChronologicalMainStory& row : getChronologicalMainStoryListAll()) {
    if (row.chronologicalId == chronologicalId) rows.push_back(row);
  }
  sortByViewOrder(rows);
  return rows;
}

std::vector<MChronologicalEventStory> StoryWork::getChronologicalEventStoryListWithEventId(int eventId) {
  std::vector<MChronologicalEventStory> rows;
  for (const MChronologicalEventStory& row : getChronologicalEventStoryListAll()) {
    if (row.eventId == eventId) rows.push_back(row);
  }
  sortByViewOrder(rows);
  return rows;
}

std::string StoryWork::getBannerImage(int eventId) {
  MEventStory row;
  // An event without a row and one with an empty path look the same to the caller; addBanner adds
  // nothing in either case.
  if (!Data::EventDataWork().getMEventStory(eventId, &row)) return std::string();
  return row.bannerImagePath;
}

// ---- popup rows ----

std::vector<ChronologicalDataInfo> StoryWork::createChronologicalDataInfoFromMainStory(const MChronologicalStory& story) {
  std::vector<ChronologicalDataInfo> rows;
  const std::vector<MChronologicalMainStory> entries = getChronologicalMainStoryListChronologicalId(story.chronologicalId);
  if (entries.empty()) return rows;
  // Here the value holds a chapter id as text; createChronologicalDataInfoFromOtherEvent reads the
  // same field as an event id.
  const int chapterId = std::atoi(story.value);
  // Both progress lists are taken once, for the chapter named by the story, and serve all entries
  // of the loop.
  const std::vector<QuestStoryData> episodes = getProgressQuestStory(chapterId);
  const std::vector<MissionStoryData> missions = getProgressMissionStory(chapterId);
  Data::QuestDataWork quests;
  for (const MChronologicalMainStory& entry : entries) {
    if (entry.mainStoryType == 1) {
      MQuestNovel novel;
      if (!quests.getMQuestNovel(entry.chapterId, entry.questAreaId, entry.questNovelType, &novel)) {
        // A missing master row leaves a default row in its place, so the list keeps a slot for the
        // entry. An unknown novel type, below, is logged and adds nothing.
        rows.push_back(ChronologicalDataInfo());
        continue;
      }
      const std::string title = questNovelLabel(novel.questNovelType);
      if (title.empty()) {
        CCLogAssert(">> notFound chronologicalId %d, chapterId %d, questAreaId %d, questNovelType %d",
                    entry.chronologicalId, entry.chapterId, entry.questAreaId, entry.questNovelType);
        continue;
      }
      // getProgressQuestStory lists just the reached episodes, so being in its list is what makes
      // a story open. The match is by novel type.
      const bool open = std::any_of(episodes.begin(), episodes.end(), [&](const QuestStoryData& episode) {
        return episode.questNovelType == novel.questNovelType;
      });
      rows.push_back(storyRow(kChronologicalInfoQuestStory, title, novel.novelId, open));
    } else if (entry.mainStoryType == 2) {
      MMainMission mission;
      if (!Data::SchoolDataWork().getMMainMission(&mission, entry.mainMissionId)) {
        rows.push_back(ChronologicalDataInfo());
        continue;
      }
      const auto reached = std::find_if(missions.begin(), missions.end(), [&](const MissionStoryData& data) {
        return data.beforeNovelId == mission.beforeNovelId;
      });
      const bool beforeOpen = reached != missions.end();
      // The story after a mission needs the one before it to be open. The order of the tests
      // matters too: beforeOpen must come first, because reached may be the end iterator and must
      // not be read then.
      const bool afterOpen = beforeOpen && reached->afterNovelOpen && reached->afterNovelId == mission.afterNovelId;
      ChronologicalDataInfo row = makeRow(kChronologicalInfoMainMission, mission.missionName);
      // Both sets are added even when closed, so the first is the story before the mission and the
      // second the one after it.
      row.novelSets.push_back({ beforeOpen, mission.beforeNovelId });
      row.novelSets.push_back({ afterOpen, mission.afterNovelId });
      rows.push_back(row);
    } else {
      CCLogAssert(">> notFound chronologicalId %d", story.chronologicalId);
    }
  }
  return rows;
}

std::vector<ChronologicalDataInfo> StoryWork::createChronologicalDataInfoFromOtherEvent(const MChronologicalStory& story) {
  std::vector<ChronologicalDataInfo> rows;
  const int eventId = std::atoi(story.value);
  MEvent event;
  if (!Data::EventDataWork().getMEvent(eventId, &event)) return rows;
  // Other event types have builders of their own that work from the event reply; here they give an
  // empty list.
  if (event.eventType != kEventTypeOther && event.eventType != kEventTypePvp) return rows;
  const int infoType = event.eventType == kEventTypeOther ? kChronologicalInfoEventType2 : kChronologicalInfoEventType3;
  const std::vector<MChronologicalEventStory> entries = getChronologicalEventStoryListWithEventId(eventId);
  for (const MChronologicalEventStory& entry : entries) {
    ChronologicalDataInfo row = makeRow(infoType, entry.title);
    // An id of 0 or less means there is no such story, so a row can end up with two, one or no
    // novel sets.
    if (entry.beforeNovelId > 0) row.novelSets.push_back({ true, entry.beforeNovelId });
    if (entry.afterNovelId > 0) row.novelSets.push_back({ true, entry.afterNovelId });
    rows.push_back(row);
  }
  // A PvP event without entries of its own falls back to its opening and ending stories, and those
  // rows carry the PvP info type instead of the one chosen above. An event of the other type stays
  // empty.
  if (!entries.empty() || event.eventType != kEventTypePvp) return rows;
  MPvpOpeningNovel opening;
  if (!Data::PvPDataWork().getMPvpOpeningNovel(&opening, eventId)) return rows;
  return openingAndEnding(*this, kChronologicalInfoPvp, eventId, opening.openingNovelId, opening.endingNovelId);
}

std::vector<ChronologicalDataInfo> StoryWork::createChronologicalDataInfoFromEventProduce(const APIEventStoryGetParam& param) {
  std::vector<ChronologicalDataInfo> rows;
  Data::ProduceEventDataWork produce;
  MProduceEvent event;
  // The test precedes the banner, so an unknown event gives an empty list and not a lone banner.
  if (!produce.getMProduceEvent(param.eventId, &event)) return rows;
  addBanner(*this, kChronologicalInfoProduce, param.eventId, &rows);
  rows.push_back(storyRow(kChronologicalInfoProduce, kOpening, event.openingNovelId, true));
  for (const MProduceRankingPointNovel& novel : produce.getMProduceRankingPointNovelListWithEventId(param.eventId)) {
    // Both the novel and its ranking point must match. A master row for 1000 points stays closed
    // if the reply lists the same novel for 500.
    const bool open = std::any_of(param.produceRankingPointNovelList.begin(), param.produceRankingPointNovelList.end(),
                                  [&](const ProduceRankingPointNovel& released) {
                                    return released.novelId == novel.novelId && released.rankingPoint == novel.rankingPoint;
                                  });
    rows.push_back(storyRow(kChronologicalInfoProduce, novel.novelTitle, novel.novelId, open));
  }
  for (const MProduceMemoriesLevelNovel& novel : produce.getMProduceMemoriesLevelNovelListWithEventId(param.eventId)) {
    // Three values must agree here: novel, produce quest and memories level.
    const bool open = std::any_of(param.produceMemoriesLevelNovelList.begin(), param.produceMemoriesLevelNovelList.end(),
                                  [&](const ProduceMemoriesLevelNovel& released) {
                                    return released.novelId == novel.novelId &&
                                           released.produceQuestId == novel.produceQuestId &&
                                           released.memoriesLevel == novel.memoriesLevel;
                                  });
    rows.push_back(storyRow(kChronologicalInfoProduce, novel.novelTitle, novel.novelId, open));
  }
  rows.push_back(storyRow(kChronologicalInfoProduce, kEnding, event.endingNovelId, true));
  return rows;
}

std::vector<ChronologicalDataInfo> StoryWork::createChronologicalDataInfoFromEventRaid(const APIEventStoryGetParam& param) {
  std::vector<ChronologicalDataInfo> rows;
  const std::vector<MRaidNovel> novels = Data::RaidDataWork().getMRaidNovelListWithEventId(param.eventId);
  // Without raid stories there is no banner either.
  if (novels.empty()) return rows;
  addBanner(*this, kChronologicalInfoRaid, param.eventId, &rows);
  // Story type 1 is the opening, 2 the stories between and 3 the ending. If several rows share
  // type 1 or 3, the first in the list is used.
  auto firstOfType = [&](int storyType) {
    return std::find_if(novels.begin(), novels.end(), [&](const MRaidNovel& novel) { return novel.storyType == storyType; });
  };
  const auto opening = firstOfType(1);
  if (opening != novels.end()) rows.push_back(storyRow(kChronologicalInfoRaid, kOpening, opening->novelId, true));
  for (const MRaidNovel& novel : novels) {
    if (novel.storyType != 2) continue;
    // A raid story opens when both its novel id and its storySeq appear in the reply; opening and
    // ending need no release.
    const bool open = std::any_of(param.raidNovelList.begin(), param.raidNovelList.end(), [&](const RaidNovel& released) {
      return released.novelId == novel.novelId && released.storySeq == novel.storySeq;
    });
    rows.push_back(storyRow(kChronologicalInfoRaid, novel.novelTitle, novel.novelId, open));
  }
  const auto ending = firstOfType(3);
  // An ending missing from the table simply adds no row, and the same holds for the opening.
  if (ending != novels.end()) rows.push_back(storyRow(kChronologicalInfoRaid, kEnding, ending->novelId, true));
  return rows;
}

std::vector<ChronologicalDataInfo> StoryWork::createChronologicalDataInfoFromEventGvg(const APIEventStoryGetParam& param) {
  MGvgOpeningNovel opening;
  if (!Data::GvgDataWork().getMGvgOpeningNovel(param.eventId, &opening)) return {};
  return openingAndEnding(*this, kChronologicalInfoGvg, param.eventId, opening.openingNovelId, opening.endingNovelId);
}

std::vector<ChronologicalDataInfo> StoryWork::createChronologicalDataInfoFromEventWish(const APIEventStoryGetParam& param) {
  MWishOpeningNovel opening;
  if (!Data::WishDataWork().getMWishOpeningNovel(param.eventId, &opening)) return {};
  return openingAndEnding(*this, kChronologicalInfoWish, param.eventId, opening.openingNovelId, opening.endingNovelId);
}

std::vector<ChronologicalDataInfo> StoryWork::createChronologicalDataInfoFromEventDicegame(const APIEventStoryGetParam& param) {
  std::vector<ChronologicalDataInfo> rows;
  Data::DicegameDataWork dice;
  const unsigned eventId = static_cast<unsigned>(param.eventId);
  addBanner(*this, kChronologicalInfoDicegame, param.eventId, &rows);
  ChronologicalDataInfo opening = makeRow(kChronologicalInfoDicegame, kOpening);
  MDicegameNovel novel;
  // The row is added whether or not the novel exists; without one it has no novel set. The list
  // therefore has at least an opening and an ending row, unlike the raid list.
  if (dice.getMDicegameNovel(eventId, 1, 1, &novel)) opening.novelSets.push_back({ true, novel.novelId });
  rows.push_back(opening);
  for (const MDicegameCharacterNovel& story : dice.getMDicegameCharacterNovelListFromEventId(eventId)) {
    // The novel id alone decides here.
    const bool open = std::any_of(param.dicegameCharacterNovelList.begin(), param.dicegameCharacterNovelList.end(),
                                  [&](const DicegameCharacterNovel& released) { return released.novelId == story.novelId; });
    rows.push_back(storyRow(kChronologicalInfoDicegame, story.novelTitle, story.novelId, open));
  }
  ChronologicalDataInfo ending = makeRow(kChronologicalInfoDicegame, kEnding);
  // The novel variable is used a second time, so its id may be read only when this lookup
  // succeeds; otherwise it could still hold the opening.
  if (dice.getMDicegameNovel(eventId, 3, 1, &novel)) ending.novelSets.push_back({ true, novel.novelId });
  rows.push_back(ending);
  return rows;
}

// ---- main-quest progress ----

void StoryWork::splitChapterTitle(const char* title, QuestChapterData* out) {
  // A null title is treated as an empty one, since strstr must not receive null.
  const char* text = title ? title : "";
  const char* space = std::strstr(text, kFullWidthSpace);
  // Without a full-width space there is no head, and the whole title becomes the name.
  if (!space) {
    copyText(out->chapterHead, "");
    copyText(out->chapterName, text);
    return;
  }
  // The space stays with the head. It takes three bytes in UTF-8: for "第1章" followed by it the
  // head is 7 + 3 = 10 bytes long, and the name starts at byte 10.
  const size_t headLength = static_cast<size_t>(space - text) + std::strlen(kFullWidthSpace);
  copyText(out->chapterHead, std::string(text, headLength).c_str());
  copyText(out->chapterName, text + headLength);
}

std::string StoryWork::questNovelLabel(int questNovelType) {
  switch (questNovelType) {
    case 1:
      return kOpening;
    case 2:
    case 3:
    case 4:
      // Types 2, 3 and 4 become episodes 1, 2 and 3, because type 1 is the opening.
      return std::to_string(questNovelType - 1) + "話";
    case 5:
      return "エピローグ";
    case 6:
      return "予告";
    default:
      return std::string();
  }
}

std::vector<QuestChapterData> StoryWork::getProgressQuest(int chapterType) {
  std::vector<QuestChapterData> chapters;
  Data::QuestDataWork quests;
  for (const MQuestChapter& chapter : quests.getMQuestChapterListAll()) {
    // A negative type switches the filter off, which is how the overload without arguments asks
    // for all chapters.
    if (chapterType >= 0 && chapter.chapterType != chapterType) continue;
    IUserQuest reached;
    // A chapter without a user row has not been reached and is left out. An index into the result
    // therefore counts reached chapters and is not a chapter number.
    if (!quests.getIUserQuest(chapter.chapterId, &reached)) continue;
    QuestChapterData data;
    splitChapterTitle(chapter.chapterTitle, &data);
    data.chapterId = chapter.chapterId;
    chapters.push_back(data);
  }
  return chapters;
}

std::vector<QuestChapterData> StoryWork::getProgressQuest() { return getProgressQuest(-1); }

std::vector<MQuestNovel> StoryWork::getQuestNovelListFromChapterId(int chapterId) {
  std::vector<MQuestNovel> novels;
  for (const MQuestNovel& novel : Data::QuestDataWork().getMQuestNovelListAll()) {
    if (novel.chapterId == chapterId) novels.push_back(novel);
  }
  return novels;
}

std::vector<QuestStoryData> StoryWork::getProgressQuestStory(int chapterId) {
  std::vector<QuestStoryData> episodes;
  IUserQuest reached;
  if (!Data::QuestDataWork().getIUserQuest(chapterId, &reached)) return episodes;
  const bool cleared = reached.clearCount != 0;
  for (const MQuestNovel& novel : getQuestNovelListFromChapterId(chapterId)) {
    std::string label;
    // The opening is listed as soon as the chapter is reached. The others depend on clearing it or
    // on the area: with current area 3 in an uncleared chapter, a type 2 story in area 3 is listed
    // and a type 3 story in area 5 is not.
    if (novel.questNovelType == 1) {
      label = kOpening;
    } else if (cleared && (novel.questNovelType == 5 || novel.questNovelType == 6)) {
      label = questNovelLabel(novel.questNovelType);
    } else if (cleared || novel.questAreaId <= reached.currentQuestAreaId) {
      label = std::to_string(novel.questNovelType - 1) + "話";
    } else {
      continue;
    }
    QuestStoryData episode;
    copyText(episode.storyLabel, label.c_str());
    episode.questNovelType = novel.questNovelType;
    episode.novelId = novel.novelId;
    episodes.push_back(episode);
  }
  return episodes;
}

bool StoryWork::getTopMainMission(MMainMission& out, unsigned& statusType) {
  Data::SchoolDataWork school;
  bool found = false;
  for (const IUserMainMission& row : school.getIUserMainMissionListAll()) {
    MMainMission mission;
    if (!school.getMMainMission(&mission, row.mainMissionId)) continue;
    // No break here: each row with a known mission replaces the one before, so the last such row
    // in the user's list is the result. The two outputs keep their old contents if none is found.
    out = mission;
    statusType = static_cast<unsigned>(row.statusType);
    found = true;
  }
  return found;
}

std::vector<MissionStoryData> StoryWork::getProgressMissionStory(int chapterId) {
  std::vector<MissionStoryData> stories;
  MMainMission top;
  unsigned status = 0;
  if (!getTopMainMission(top, status) || top.missionSeq == 0) return stories;
  MQuestChapter chapter;
  if (!Data::QuestDataWork().getMQuestChapter(chapterId, &chapter)) return stories;
  // With status 0 the top mission itself does not count yet: missionSeq 13 gives 12. With any
  // other status it stays 13.
  const int reached = top.missionSeq - (status == 0 ? 1 : 0);
  // Mission 1 at status 0 ends here, which also keeps the chapter arithmetic below away from
  // negative numbers.
  if (reached <= 0) return stories;
  // The subtraction keeps mission 10 in its chapter: (10 - 1) / 10 is 0, while mission 11 gives 1.
  const int lastChapter = (reached - 1) / kMissionsPerChapter;
  const int chapterIndex = chapter.chapterSeq - 1;
  if (chapterIndex > lastChapter) return stories;
  const bool finished = chapterIndex < lastChapter;
  // With 12 missions reached, chapter 1 is finished and covers 1 to 10, chapter 2 covers 11 to 12,
  // and chapter 3 has already returned empty.
  const int first = finished ? chapterIndex * kMissionsPerChapter + 1 : lastChapter * kMissionsPerChapter + 1;
  const int last = finished ? chapter.chapterSeq * kMissionsPerChapter : reached;
  for (const MMainMission& mission : Data::SchoolDataWork().getMMainMissionListAll()) {
    if (mission.missionSeq < first || mission.missionSeq > last) continue;
    MissionStoryData data;
    copyText(data.missionName, mission.missionName);
    data.beforeNovelId = mission.beforeNovelId;
    data.afterNovelId = mission.afterNovelId;
    // Only the last reached mission can have its second story closed. At status 0 that mission is
    // the one before the top mission, so its story is open; otherwise the top mission itself needs
    // status 3.
    data.afterNovelOpen = finished || mission.missionSeq != reached || status == 0 || status == 3;
    stories.push_back(data);
  }
  return stories;
}

bool StoryWork::nextQuestStoryIsOpened(int& novelId, int chapterType, int chapterIndex, int& storyIndex) {
  const std::vector<QuestChapterData> chapters = getProgressQuest(chapterType);
  // The index refers to the list for this chapterType, so callers must have built theirs with the
  // same type.
  if (chapterIndex < 0 || static_cast<size_t>(chapterIndex) >= chapters.size()) return false;
  const std::vector<QuestStoryData> episodes = getProgressQuestStory(chapters[chapterIndex].chapterId);
  const int next = storyIndex + 1;
  // Since only reached episodes are listed, running past the end means the next one is not open.
  // The novel id and index are changed on success alone.
  if (next < 0 || static_cast<size_t>(next) >= episodes.size()) return false;
  novelId = episodes[next].novelId;
  storyIndex = next;
  return true;
}

bool StoryWork::nextMissionStoryIsOpened(int& novelId, int chapterType, int chapterIndex, int& storyIndex) {
  const std::vector<QuestChapterData> chapters = getProgressQuest(chapterType);
  if (chapterIndex < 0 || static_cast<size_t>(chapterIndex) >= chapters.size()) return false;
  const std::vector<MissionStoryData> stories = getProgressMissionStory(chapters[chapterIndex].chapterId);
  if (storyIndex < 0 || static_cast<size_t>(storyIndex) >= stories.size()) return false;
  const MissionStoryData& current = stories[storyIndex];
  // A mission has two stories. After the first one the step goes to the second and the index
  // stays; if that is still closed, the call returns false and changes nothing.
  if (current.beforeNovelId == novelId) {
    if (current.afterNovelOpen) novelId = current.afterNovelId;
    return current.afterNovelOpen;
  }
  if (static_cast<size_t>(storyIndex) + 1 >= stories.size()) return false;
  // Any other novel id is taken as the mission's second story, so the step goes to the first story
  // of the next mission.
  ++storyIndex;
  novelId = stories[storyIndex].beforeNovelId;
  return true;
}

// ---- daily stories ----

std::vector<int> StoryWork::getDailyStoryCountYearList() {
  std::set<int> years;
  for (const MDailyNovel& row : publishedDailyStories()) {
    int year = 0;
    int month = 0;
    localYearMonth(dailyMoment(row), &year, &month);
    years.insert(year);
  }
  // The set has removed duplicates and sorted upwards, so reading it backwards puts the newest
  // year first: 2022, 2023, 2022 becomes 2023, 2022.
  return std::vector<int>(years.rbegin(), years.rend());
}

std::vector<int> StoryWork::getDailyStoryCountMonthList(int year) {
  std::set<int> months;
  for (const MDailyNovel& row : publishedDailyStories()) {
    int rowYear = 0;
    int month = 0;
    localYearMonth(dailyMoment(row), &rowYear, &month);
    // Uses the same shifted moment and local calendar as the year list, so a year offered there
    // has at least one month here.
    if (rowYear == year) months.insert(month);
  }
  return std::vector<int>(months.rbegin(), months.rend());
}

std::vector<DailyStoryData> StoryWork::getDailyStoryList(int year, int month) {
  std::vector<DailyStoryData> stories;
  const std::vector<MDailyNovel> rows = publishedDailyStories();
  // Walks backwards, so the stories come in the reverse of their table order.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const long moment = dailyMoment(*it);
    int rowYear = 0;
    int rowMonth = 0;
    localYearMonth(moment, &rowYear, &rowMonth);
    if (rowYear != year || rowMonth != month) continue;
    DailyStoryData story;
    copyText(story.title, it->title);
    story.novelId = it->novelId;
    // This is the shifted moment that chose the month, four hours after the parsed target date.
    story.targetTime = static_cast<int>(moment);
    stories.push_back(story);
  }
  return stories;
}

// ---- last read entry ----

int StoryWork::getLastReadingChronologicalId() {
  // Gives -1 if nothing has been stored for this user.
  return CCUserDefault::sharedUserDefault()->getIntegerForKey(lastReadKey().c_str(), -1);
}

void StoryWork::setLastReadingChronologicalId(int chronologicalId) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setIntegerForKey(lastReadKey().c_str(), chronologicalId);
  // Writes the value out at once, so the mark does not depend on a later save.
  defaults->flush();
}

}  // namespace Work
