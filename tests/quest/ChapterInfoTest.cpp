// @file The chapter summary and the quest hand-over record, built from fixture rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/tagChaperInfo.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SceneMusicManager.h"
#include "data/master/MDataManager.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestBoss.h"
#include "data/master/quest/MQuestCardVariety.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestEnemy.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserQuest.h"
#include "data/user/TUserQuestCardReward.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

// Fields not set here are zero. The title is made from the id, so chapter 1 reads "第1章", and
// snprintf cuts it to the field's size.
MQuestChapter chapter(int id, int type, int precondMissionId = 0) {
  MQuestChapter row {};
  row.chapterId = id;
  row.chapterType = type;
  row.precondMissionId = precondMissionId;
  row.vitalCost = 9;
  row.perExp = 30;
  std::snprintf(row.chapterTitle, sizeof row.chapterTitle, "第%d章", id);
  return row;
}

MQuestArea area(int chapterId, int areaId, int seqNo, int type, int bossId = 0) {
  MQuestArea row {};
  row.chapterId = chapterId;
  row.chapterType = 1;
  row.questAreaId = areaId;
  row.seqNo = seqNo;
  row.questAreaType = type;
  // The tap total depends on the area id, so area 2 gives 20. That makes it visible in the summary
  // which area row was used.
  row.totalTapCount = 10 * areaId;
  row.questBossId = bossId;
  return row;
}

// The variety id and the card id are separate keys: a reward row refers to the first, while the
// summary shows the second.
MQuestCardVariety variety(int id, int cardId, int dropRound, int seqNo) {
  MQuestCardVariety row {};
  row.chapterId = 1;
  row.questCardVarietyId = id;
  row.cardId = cardId;
  row.dropRoundType = dropRound;
  row.seqNo = seqNo;
  return row;
}

IUserQuest userQuest(int chapterId, int areaId, int clearCount, int taps) {
  IUserQuest row {};
  row.chapterId = chapterId;
  row.currentQuestAreaId = areaId;
  row.clearCount = clearCount;
  row.tapCount = taps;
  return row;
}

// In the cases below a status of 1 counts as finished and 0 as unfinished.
IUserMainMission mission(int id, int status) {
  IUserMainMission row {};
  row.mainMissionId = id;
  row.statusType = status;
  return row;
}

class ChapterInfoTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MQuestChapter>();
    testsupport::createMasterTable<MQuestArea>();
    testsupport::createMasterTable<MQuestCardVariety>();
    testsupport::createMasterTable<MQuestNovel>();
    testsupport::createMasterTable<MQuestBoss>();
    testsupport::createMasterTable<MQuestEnemy>();
    testsupport::createMasterTable<IUserQuest>();
    testsupport::createMasterTable<TUserQuestCardReward>();
    testsupport::createMasterTable<IUserMainMission>();
    // Chapter 1 (three areas, the last a boss area), 2 and 3 normal, 4 a main-mission chapter, 5
    // normal after it, 6 a burst chapter.
    for (const MQuestChapter& row : { chapter(1, 1, 10), chapter(2, 1, 10), chapter(3, 1, 10), chapter(4, 4, 20),
                                      chapter(5, 1, 10), chapter(6, 2, 999) }) {
      // The mission conditions are 10 for the normal chapters, 20 for chapter 4 and 999 for the
      // burst chapter. No case has a mission near 999, so chapter 6 can open only if that
      // condition is ignored.
      testsupport::insertRow(row);
    }
    for (const MQuestArea& row : { area(1, 1, 1, 1), area(1, 2, 2, 1), area(1, 3, 3, 2, 50) }) testsupport::insertRow(row);
    // The rows are inserted out of order on purpose. Sorted by drop round and then sequence, the
    // varieties are 13, 12, 11, 14, 15, and the fifth falls away.
    for (const MQuestCardVariety& row : { variety(11, 101, 2, 1), variety(12, 102, 1, 2), variety(13, 103, 1, 1),
                                          variety(14, 104, 3, 1), variety(15, 105, 4, 1) }) {
      testsupport::insertRow(row);
    }
  }
  // Drops both managers so that the next access reads the tables again. Call it after the last
  // insert, or rows added since the previous load could be missed.
  static void reload() {
    Data::MDataManager::destroyInstance();
    Data::UserDataManager::destroyInstance();
  }
  // Reloads first, so a test can insert its rows and call this straight away. The result is a copy
  // that doesn't depend on later table changes.
  static Work::tagChaperInfo summary(unsigned chapterId, int type = 1) {
    reload();
    Work::tagChaperInfo info;
    info.setChapterInfo(chapterId, type);
    return info;
  }
  // Returns a running count, so tests compare it before and after a call instead of expecting a
  // fixed number.
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
};

TEST_F(ChapterInfoTest, CardsAreSortedByDropRoundThenSequenceAndFourAreKept) {
  // The player is in area 2 with one clear and 4 taps; these numbers come back in the checks after
  // the loop.
  testsupport::insertRow(userQuest(1, 2, 1, 4));
  TUserQuestCardReward obtained {};
  obtained.chapterId = 1;
  // Variety 12 is card 102, which sorts into slot 1, so only that slot may be marked as obtained.
  obtained.questCardVarietyId = 12;
  testsupport::insertRow(obtained);
  const Work::tagChaperInfo info = summary(1);
  const int expectedCards[] = { 103, 102, 101, 104 };
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    const Work::tagChaperInfo::CardInfo card = info.getCardInfo(slot);
    EXPECT_TRUE(card.present);
    EXPECT_EQ(expectedCards[slot], card.cardId);
    EXPECT_EQ(slot == 1, card.obtained);
    // Clear count 1: rounds up to 2 drop, round 3 is not yet droppable.
    EXPECT_EQ(slot == 3, card.notYetDroppable);
  }
  // Valid slots are 0 to 3. Slot 4 must give an empty card and exactly one new log line.
  const size_t before = logged("不正なカード情報インデックス");
  EXPECT_FALSE(info.getCardInfo(4).present);
  EXPECT_EQ(before + 1, logged("不正なカード情報インデックス"));
  EXPECT_EQ(2, info.currentAreaPosition);
  EXPECT_EQ(20, info.areaTapTotal);
  EXPECT_EQ(4, info.tapsDone);
  EXPECT_EQ(1, info.clearCount);
  EXPECT_FALSE(info.bossAreaNow);
  EXPECT_EQ("第1章", info.chapterTitle);
}

TEST_F(ChapterInfoTest, TheBossAreaFlagFollowsThePlayersArea) {
  // Area 3 is the one with type 2, the boss area.
  testsupport::insertRow(userQuest(1, 3, 0, 0));
  EXPECT_TRUE(summary(1).bossAreaNow);
}

TEST_F(ChapterInfoTest, TheOpenTestFollowsTheChapterType) {
  struct Case {
    const char* name;
    std::vector<IUserMainMission> missions;
    std::vector<IUserQuest> quests;
    unsigned chapterId;
    bool open;
  };
  // A mission id above the chapter's condition opens it, and an equal id does so only when
  // finished. Later normal chapters also need the previous normal chapter cleared; chapter 5 skips
  // chapter 4 and looks at 3. Chapter 4 goes by the last mission row alone: rows 30 and 5 leave it
  // locked, because 5 is below 20, while 5 and 21 open it.
  const Case cases[] = {
    { "chapter 1 with a greater mission", { mission(11, 0) }, {}, 1, true },
    { "chapter 1 with the equal mission unfinished", { mission(10, 0) }, {}, 1, false },
    { "chapter 1 with the equal mission finished", { mission(10, 1) }, {}, 1, true },
    { "chapter 3 after chapter 2 cleared", { mission(11, 0) }, { userQuest(2, 1, 1, 0) }, 3, true },
    { "chapter 3 before chapter 2 cleared", { mission(11, 0) }, { userQuest(2, 1, 0, 0) }, 3, false },
    { "chapter 5 looks past the main-mission chapter 4", { mission(11, 0) }, { userQuest(3, 1, 2, 0) }, 5, true },
    { "chapter 4 by the last mission row", { mission(30, 0), mission(5, 0) }, {}, 4, false },
    { "chapter 4 with a greater last row", { mission(5, 0), mission(21, 0) }, {}, 4, true },
    { "chapter 4 with the equal last row finished", { mission(20, 1) }, {}, 4, true },
    { "chapter 4 without rows", {}, {}, 4, false },
    { "a burst chapter", {}, {}, 6, true },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Creating the tables again empties them for each case. Otherwise the finished mission 20
    // would still be there for the case without rows.
    testsupport::createMasterTable<IUserMainMission>();
    testsupport::createMasterTable<IUserQuest>();
    for (const IUserMainMission& row : c.missions) testsupport::insertRow(row);
    for (const IUserQuest& row : c.quests) testsupport::insertRow(row);
    // The type passed in has to agree with the chapter row from SetUp(): 4 for chapter 4, 2 for
    // chapter 6 and 1 for the rest.
    const int type = c.chapterId == 4 ? 4 : (c.chapterId == 6 ? 2 : 1);
    EXPECT_EQ(!c.open, summary(c.chapterId, type).locked);
  }
}

TEST_F(ChapterInfoTest, TheHandOverRecordIsBuiltFromTheRowsAndCleared) {
  MQuestNovel opening {};
  opening.chapterId = 1;
  opening.questAreaId = 1;
  opening.questNovelType = 1;
  opening.novelId = 300;
  testsupport::insertRow(opening);
  // The novel row was added after the base rows, so the managers are dropped before the record is
  // built from them.
  reload();
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setQuestGameData(1, Work::QUEST_CHAPTER_TYPE_NORMAL, true);
  Data::QuestGameData* record = data->getQuestGameData();
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(1u, record->areaNumber) << "without a quest row the chapter starts at area 1";
  EXPECT_TRUE(record->hasOpeningNovel);
  EXPECT_EQ(300, record->openingNovel.novelId);
  // Area 2 follows area 1 in chapter 1, so there is a next area.
  EXPECT_TRUE(record->hasNextArea);
  EXPECT_TRUE(record->flag);

  // A missing chapter or area row is logged and the record goes on.
  const size_t chapterLines = logged("マスター／章情報が取得出来ない");
  const size_t areaLines = logged("エリア情報が取得出来ない");
  // Chapter 42 has neither a chapter row nor an area row, so each lookup logs one line. The record
  // still keeps the requested id.
  data->setQuestGameData(42, Work::QUEST_CHAPTER_TYPE_NORMAL, false);
  EXPECT_EQ(chapterLines + 1, logged("マスター／章情報が取得出来ない"));
  EXPECT_EQ(areaLines + 1, logged("エリア情報が取得出来ない"));
  EXPECT_EQ(42u, data->getQuestGameData()->chapterId);

  // The boss scene's stand-alone boss: area 8, a boss area, chapter type 1.
  data->setDummyQuestBossGameData(6, Work::QUEST_CHAPTER_TYPE_BURST, false);
  EXPECT_EQ(8u, data->getQuestGameData()->areaNumber);
  EXPECT_EQ(2, data->getQuestGameData()->area.questAreaType);
  EXPECT_EQ(Work::QUEST_CHAPTER_TYPE_NORMAL, data->getQuestGameData()->chapterType);

  // The walk plays the chance-zone music in burst chapters.
  data->setQuestGameData(6, Work::QUEST_CHAPTER_TYPE_BURST, false);
  // The music for this scene depends on the current quest record, so the record has to be set
  // before each of these two checks.
  EXPECT_EQ("bgm_quest_magicalchance.mp3", SceneMusicManager::musicForScene(7000).file);
  data->setQuestGameData(6, Work::QUEST_CHAPTER_TYPE_HIGH_BURST, false);
  EXPECT_EQ("bgm_quest_magicalchance.mp3", SceneMusicManager::musicForScene(7000).file);

  // The 3 serves as a mark: finding it after the story group is cleared proves that the same
  // record survived and wasn't built anew.
  data->getQuestGameData()->resourceInfo.resourceVersion = 3;
  data->clearGroup(Data::GameDataManager::GAME_DATA_GROUP_NOVEL);
  ASSERT_NE(nullptr, data->getQuestGameData()) << "the story group keeps it";
  EXPECT_EQ(3, data->getQuestGameData()->resourceInfo.resourceVersion);
  data->clearGroup(Data::GameDataManager::GAME_DATA_GROUP_QUEST);
  EXPECT_EQ(nullptr, data->getQuestGameData()) << "record and answers go with group 4";
  // The record was just removed, so it is built again to give clearAll() something to clear.
  data->setQuestGameData(1, Work::QUEST_CHAPTER_TYPE_NORMAL, false);
  Data::GameDataManager::clearAll();
  // The manager is fetched again instead of using data, which was taken before everything was
  // cleared.
  EXPECT_EQ(nullptr, Data::GameDataManager::sharedManager()->getQuestGameData());
}

}  // namespace
