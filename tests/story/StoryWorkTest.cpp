// @file The story catalogue over fixture rows: chapter titles, episodes, mission stories, daily stories, popup rows, next stories and the last-read entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/StoryWork.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "data/master/event/MEvent.h"
#include "data/master/event/MEventStory.h"
#include "data/master/pvp/MPvpOpeningNovel.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/school/MDailyNovel.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserQuest.h"
#include "data/work/SchoolDataWork.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using testsupport::createMasterTable;
using testsupport::insertRow;

constexpr int kPlayer = 501;

// The array size is deduced from the field, so a text that is too long is cut and still
// terminated. Passing the text through "%s" keeps a percent sign in it from being read as a
// format.
template <size_t N>
void setText(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

MQuestChapter chapter(int id, int seq, const char* title, int type = 1) {
  MQuestChapter row;
  row.chapterId = id;
  row.chapterSeq = seq;
  row.chapterType = type;
  setText(row.chapterTitle, title);
  return row;
}

// A row like this marks the chapter as reached. The area limits which episodes are open while
// clearCount is 0.
IUserQuest reached(int chapterId, int area, int clearCount) {
  IUserQuest row;
  row.userId = kPlayer;
  row.chapterId = chapterId;
  row.currentQuestAreaId = area;
  row.clearCount = clearCount;
  return row;
}

// The type also decides the label: type 1 is the opening, while types 2 and 5 are shown as
// episodes 1 and 4.
MQuestNovel questNovel(int chapterId, int type, int area, int novelId) {
  MQuestNovel row;
  row.chapterId = chapterId;
  row.questNovelType = type;
  row.questAreaId = area;
  row.novelId = novelId;
  return row;
}

// The ids carry the sequence number: mission 21 has the before story 1021 and the after story
// 2021, so a novel id alone shows which mission and which half it belongs to.
MMainMission mission(int seq) {
  MMainMission row;
  row.mainMissionId = seq;
  row.missionSeq = seq;
  row.beforeNovelId = 1000 + seq;
  row.afterNovelId = 2000 + seq;
  std::snprintf(row.missionName, sizeof(row.missionName), "任務%d", seq);
  return row;
}

// The player's top mission. In these tests status 0 means not yet accepted, 1 means accepted, and
// with 3 its after story is open as well.
IUserMainMission topMission(int id, int status) {
  IUserMainMission row;
  row.userId = kPlayer;
  row.mainMissionId = id;
  row.statusType = status;
  return row;
}

// Undoes the numbering of mission(), so lists of stories can be compared as plain sequence
// numbers.
std::vector<int> seqsOf(const std::vector<Work::MissionStoryData>& stories) {
  std::vector<int> seqs;
  for (const auto& story : stories) seqs.push_back(story.beforeNovelId - 1000);
  return seqs;
}

// Collects whether each after story is open, in the same order as seqsOf, so the two lists can be
// read side by side.
std::vector<bool> openOf(const std::vector<Work::MissionStoryData>& stories) {
  std::vector<bool> open;
  for (const auto& story : stories) open.push_back(story.afterNovelOpen);
  return open;
}

class StoryWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // Every table is created even though a test fills just a few, so a query on an untouched one
    // finds no rows instead of no table.
    createMasterTable<MQuestChapter>();
    createMasterTable<IUserQuest>();
    createMasterTable<MQuestNovel>();
    createMasterTable<MMainMission>();
    createMasterTable<IUserMainMission>();
    createMasterTable<MDailyNovel>();
    createMasterTable<MEvent>();
    createMasterTable<MEventStory>();
    createMasterTable<MChronologicalEventStory>();
    createMasterTable<MChronologicalMainStory>();
    createMasterTable<MChronologicalStory>();
    createMasterTable<MPvpOpeningNovel>();
    createMasterTable<MDicegameNovel>();
    createMasterTable<MDicegameCharacterNovel>();
  }
  // Chapters 2, 3 and 4 of the main story (sequences 2 to 4) and thirty missions.
  void missionFixture(int topId, int status) {
    // The chapter id is 100 plus the sequence, so chapter 103 is sequence 3.
    for (int seq = 2; seq <= 4; ++seq) insertRow(chapter(100 + seq, seq, "章"));
    for (int seq = 1; seq <= 30; ++seq) insertRow(mission(seq));
    insertRow(topMission(topId, status));
  }

  Work::StoryWork m_work;
};

TEST_F(StoryWorkTest, AChapterTitleSplitsAtItsFirstFullWidthSpace) {
  insertRow(chapter(1, 1, "第1章　はじまり"));
  insertRow(chapter(2, 2, "はじまり"));
  insertRow(chapter(3, 3, "未到達　の章"));
  insertRow(chapter(4, 1, "特級　章", 4));
  insertRow(reached(1, 1, 0));
  insertRow(reached(2, 1, 0));
  insertRow(reached(4, 1, 0));
  const std::vector<Work::QuestChapterData> chapters = m_work.getProgressQuest(1);
  ASSERT_EQ(2u, chapters.size()) << "chapter 3 is not reached, chapter 4 is of another type";
  EXPECT_STREQ("第1章　", chapters[0].chapterHead);
  EXPECT_STREQ("はじまり", chapters[0].chapterName);
  EXPECT_EQ(1, chapters[0].chapterId);
  EXPECT_STREQ("", chapters[1].chapterHead);
  EXPECT_STREQ("はじまり", chapters[1].chapterName);
  // Without a type, chapters 1, 2 and 4 are listed. Chapter 3 stays out because it has no row for
  // the player.
  EXPECT_EQ(3u, m_work.getProgressQuest().size());
}

TEST_F(StoryWorkTest, MissionStoriesComeInChaptersOfTen) {
  struct Case {
    int status;
    std::vector<int> chapter3;
    std::vector<bool> open3;
  };
  // Sequence n covers missions (n - 1) * 10 + 1 to n * 10, so sequence 3 starts at 21. With 23 on
  // top, status 1 lists it with its after story closed, status 3 opens that story, and status 0
  // leaves 23 out altogether.
  const Case cases[] = {
    { 1, { 21, 22, 23 }, { true, true, false } },
    { 3, { 21, 22, 23 }, { true, true, true } },
    { 0, { 21, 22 }, { true, true } },
  };
  missionFixture(23, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Changes the status of the same top mission for each case, while the master rows stay as they
    // are.
    Data::SchoolDataWork().setIUserMainMission(topMission(23, c.status));
    const auto chapter3 = m_work.getProgressMissionStory(103);
    EXPECT_EQ(c.chapter3, seqsOf(chapter3));
    EXPECT_EQ(c.open3, openOf(chapter3));
    const auto chapter2 = m_work.getProgressMissionStory(102);
    EXPECT_EQ((std::vector<int>{ 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 }), seqsOf(chapter2));
    EXPECT_EQ(std::vector<bool>(10, true), openOf(chapter2));
    // Sequence 4 would start at mission 31, which lies beyond the top mission.
    EXPECT_TRUE(m_work.getProgressMissionStory(104).empty());
    EXPECT_TRUE(m_work.getProgressMissionStory(999).empty()) << "no chapter row";
  }
}

TEST_F(StoryWorkTest, TheFirstMissionNotYetAcceptedListsNothing) {
  missionFixture(1, 0);
  // The fixture starts at sequence 2. Without this row chapter 101 would be empty for lack of a
  // chapter, which would prove nothing about the mission's status.
  insertRow(chapter(101, 1, "章"));
  for (int chapterId : { 101, 102, 103, 104 }) EXPECT_TRUE(m_work.getProgressMissionStory(chapterId).empty()) << chapterId;
}

TEST_F(StoryWorkTest, EpisodesFollowTheReachedAreaUntilTheChapterIsCleared) {
  insertRow(chapter(7, 1, "章"));
  insertRow(reached(7, 5, 0));
  // The reached area is 5, so the two stories in area 9 stay hidden and those in areas 1, 2 and 4
  // are listed.
  for (const MQuestNovel& row : { questNovel(7, 1, 1, 71), questNovel(7, 2, 2, 72), questNovel(7, 3, 9, 73),
                                  questNovel(7, 5, 4, 75), questNovel(7, 6, 9, 76) }) {
    insertRow(row);
  }
  const auto episodes = m_work.getProgressQuestStory(7);
  ASSERT_EQ(3u, episodes.size());
  EXPECT_STREQ("オープニング", episodes[0].storyLabel);
  EXPECT_STREQ("1話", episodes[1].storyLabel);
  // The label follows the story's type, not its place in the list: type 5 gives episode 4 although
  // it is the third entry.
  EXPECT_STREQ("4話", episodes[2].storyLabel) << "the reached epilogue of an uncleared chapter";
  EXPECT_EQ(75, episodes[2].novelId);
  EXPECT_EQ(5, episodes[2].questNovelType);
  EXPECT_TRUE(m_work.getProgressQuestStory(8).empty()) << "not reached";
}

TEST_F(StoryWorkTest, NextStoriesStayInsideTheirLists) {
  insertRow(chapter(7, 1, "章"));
  insertRow(reached(7, 5, 1));
  insertRow(questNovel(7, 1, 1, 71));
  insertRow(questNovel(7, 2, 2, 72));
  // Chapter type 2 keeps this chapter apart from chapter 7, so index 0 below means a different
  // chapter depending on the type passed.
  insertRow(chapter(101, 1, "章", 2));
  insertRow(reached(101, 1, 0));
  for (int seq = 1; seq <= 3; ++seq) insertRow(mission(seq));
  insertRow(topMission(3, 1));
  // Both variables are passed by reference. A call that finds a next story moves them on, and one
  // that doesn't leaves the novel as it was, so the calls below build on each other.
  int novel = 71;
  int index = 0;
  EXPECT_TRUE(m_work.nextQuestStoryIsOpened(novel, 1, 0, index));
  EXPECT_EQ(72, novel);
  EXPECT_EQ(1, index);
  EXPECT_FALSE(m_work.nextQuestStoryIsOpened(novel, 1, 0, index)) << "the last episode";
  EXPECT_FALSE(m_work.nextQuestStoryIsOpened(novel, 1, 5, index)) << "chapter index out of range";
  EXPECT_FALSE(m_work.nextQuestStoryIsOpened(novel, 1, -1, index));
  EXPECT_EQ(72, novel);

  // Missions 1 to 3 in chapter 1 (sequence 1), the top one accepted.
  novel = 1001;
  index = 0;
  EXPECT_TRUE(m_work.nextMissionStoryIsOpened(novel, 2, 0, index)) << "before story read: its after story";
  EXPECT_EQ(2001, novel);
  EXPECT_EQ(0, index);
  EXPECT_TRUE(m_work.nextMissionStoryIsOpened(novel, 2, 0, index)) << "after story read: the next mission";
  EXPECT_EQ(1002, novel);
  EXPECT_EQ(1, index);
  // Mission 3 is accepted but not finished, so unlike missions 1 and 2 its after story can't
  // follow its before story.
  novel = 1003;
  index = 2;
  EXPECT_FALSE(m_work.nextMissionStoryIsOpened(novel, 2, 0, index)) << "the after story of the top mission is closed";
  EXPECT_EQ(1003, novel);
  novel = 2003;
  // From the after story the next step is another mission, and index 2 is already the last of the
  // three.
  EXPECT_FALSE(m_work.nextMissionStoryIsOpened(novel, 2, 0, index)) << "no mission after the last";
  index = 3;
  EXPECT_FALSE(m_work.nextMissionStoryIsOpened(novel, 2, 0, index)) << "story index out of range";
  index = -1;
  EXPECT_FALSE(m_work.nextMissionStoryIsOpened(novel, 2, 0, index));
  EXPECT_FALSE(m_work.nextMissionStoryIsOpened(novel, 2, 1, index)) << "chapter index out of range";
}

TEST_F(StoryWorkTest, ADailyStoryIsPublishedADayAfterItsMoment) {
  // The zone is fixed because the device's zone decides which month a story falls in.
  m_clock->setTimeZone("Asia/Tokyo");
  MDailyNovel row;
  const struct {
    const char* date;
    int novelId;
  } rows[] = { { "2019-11-05T00:00:00", 1 }, { "2019-12-05T00:00:00", 2 }, { "2019-12-20T00:00:00", 3 },
               { "2020-03-10T00:00:00", 4 } };
  for (const auto& r : rows) {
    setText(row.targetDate, r.date);
    std::snprintf(row.title, sizeof(row.title), "日常%d", r.novelId);
    row.novelId = r.novelId;
    insertRow(row);
  }
  // The clock starts before March 2020, so the fourth row is not published yet and its year is
  // missing.
  EXPECT_EQ(std::vector<int>{ 2019 }, m_work.getDailyStoryCountYearList());
  EXPECT_EQ((std::vector<int>{ 12, 11 }), m_work.getDailyStoryCountMonthList(2019));
  const auto december = m_work.getDailyStoryList(2019, 12);
  ASSERT_EQ(2u, december.size());
  EXPECT_EQ(3, december[0].novelId) << "from the table's last row to its first";
  EXPECT_STREQ("日常3", december[0].title);
  // The target time is the row's date plus 14,400 seconds, which is four hours.
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatUTC("2019-12-20T00:00:00") + 14400, december[0].targetTime);

  const long moment = ZelvothTime::getTimeFromAPIFormatUTC("2020-03-10T00:00:00") + 14400;
  // Moves the clock to one second short of a full day after the moment. The single second added
  // next makes it 86,400, and the story, its month and its year appear together.
  m_clock->advance(static_cast<double>(moment + 86399 - ZelvothTime::sharedTime()->getNowTimeJST()));
  EXPECT_TRUE(m_work.getDailyStoryList(2020, 3).empty()) << "86,399 s after its moment";
  EXPECT_EQ(std::vector<int>{ 2019 }, m_work.getDailyStoryCountYearList());
  m_clock->advance(1);
  EXPECT_EQ(1u, m_work.getDailyStoryList(2020, 3).size());
  EXPECT_EQ((std::vector<int>{ 2020, 2019 }), m_work.getDailyStoryCountYearList());
  EXPECT_EQ(std::vector<int>{ 3 }, m_work.getDailyStoryCountMonthList(2020));
}

TEST_F(StoryWorkTest, TheDeviceTimeZoneDecidesTheDailyStorysMonth) {
  // 20:00 Japan time plus four hours: the first of December in Tokyo, still November in UTC.
  MDailyNovel row;
  setText(row.targetDate, "2019-11-30T20:00:00");
  row.novelId = 9;
  insertRow(row);
  m_clock->setTimeZone("Asia/Tokyo");
  EXPECT_EQ(std::vector<int>{ 12 }, m_work.getDailyStoryCountMonthList(2019));
  EXPECT_EQ(1u, m_work.getDailyStoryList(2019, 12).size());
  // The same row moves to November with nothing reloaded, so the zone is looked up at each call
  // and not kept from the first.
  m_clock->setTimeZone("UTC");
  EXPECT_EQ(std::vector<int>{ 11 }, m_work.getDailyStoryCountMonthList(2019));
  EXPECT_EQ(1u, m_work.getDailyStoryList(2019, 11).size());
}

TEST_F(StoryWorkTest, EventRowsHoldTheirStoriesBannersAndOpenings) {
  // The event's type decides where its rows come from: type 2 uses the chronological event
  // stories, and type 3 uses the banner and the opening row.
  MEvent event;
  event.eventId = 50;
  event.eventType = 2;
  insertRow(event);
  event.eventId = 60;
  event.eventType = 3;
  insertRow(event);
  const struct {
    int before;
    int after;
    // The three shapes of an entry: an after story alone, no story at all, and both. The one
    // without stories still produces a row, so the list keeps three entries.
    int order;
  } entries[] = { { 0, 7, 1 }, { 0, 0, 2 }, { 5, 6, 3 } };
  for (const auto& e : entries) {
    MChronologicalEventStory row;
    row.eventId = 50;
    row.beforeNovelId = e.before;
    row.afterNovelId = e.after;
    row.viewOrder = e.order;
    std::snprintf(row.title, sizeof(row.title), "話%d", e.order);
    insertRow(row);
  }
  MChronologicalStory story;
  // The story's value holds the event id as text.
  setText(story.value, "50");
  auto rows = m_work.createChronologicalDataInfoFromOtherEvent(story);
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ(3, rows[0].infoType);
  ASSERT_EQ(1u, rows[0].novelSets.size()) << "before id 0: the after story alone";
  EXPECT_EQ(7, rows[0].novelSets[0].novelId);
  EXPECT_TRUE(rows[0].novelSets[0].isOpen);
  EXPECT_TRUE(rows[1].novelSets.empty()) << "both ids 0";
  ASSERT_EQ(2u, rows[2].novelSets.size());
  EXPECT_EQ(5, rows[2].novelSets[0].novelId);

  MPvpOpeningNovel opening;
  opening.eventId = 60;
  opening.openingNovelId = 61;
  opening.endingNovelId = 62;
  insertRow(opening);
  MEventStory banner;
  banner.eventId = 60;
  setText(banner.bannerImagePath, "banner60.png");
  insertRow(banner);
  setText(story.value, "60");
  rows = m_work.createChronologicalDataInfoFromOtherEvent(story);
  // One banner row with no stories comes first, then the opening and the ending, so a single
  // opening record and one banner give three rows.
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ("banner60.png", rows[0].bannerImage);
  EXPECT_TRUE(rows[0].novelSets.empty());
  EXPECT_EQ("オープニング", rows[1].title);
  EXPECT_EQ(61, rows[1].novelSets.at(0).novelId);
  EXPECT_EQ("エンディング", rows[2].title);
  EXPECT_EQ(62, rows[2].novelSets.at(0).novelId);
  for (const auto& row : rows) EXPECT_EQ(5, row.infoType);

  // No dice game rows were inserted for event 70. The opening and ending rows are still built,
  // with empty story sets, so code reading them can't assume a first story.
  Work::APIEventStoryGetParam dice;
  dice.eventId = 70;
  rows = m_work.createChronologicalDataInfoFromEventDicegame(dice);
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ("オープニング", rows[0].title);
  EXPECT_TRUE(rows[0].novelSets.empty());
  EXPECT_EQ("エンディング", rows[1].title);
  EXPECT_EQ(9, rows[0].infoType);
}

TEST_F(StoryWorkTest, TheLastReadEntryIsKeptPerUser) {
  // -1 stands for no entry yet, not for a story with that id.
  EXPECT_EQ(-1, m_work.getLastReadingChronologicalId());
  m_work.setLastReadingChronologicalId(12);
  EXPECT_EQ(12, m_work.getLastReadingChronologicalId());
  // Signs in as user 777. The 12 stored a moment ago belongs to the previous user, so the new one
  // starts without an entry.
  setCredentials("uuid-2", "sig-2", "777", "session-2", "2099-01-01T00:00:00");
  EXPECT_EQ(-1, m_work.getLastReadingChronologicalId());
}

}  // namespace
