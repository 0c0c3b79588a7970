// @file The quest and story records decoded from reply fixtures, and the quest progress rows copied into the cache.
#include <cstdio>

#include "Classes/Work/WorkParameter.h"
#include "data/user/IUserQuest.h"
#include "data/user/TUserQuestCardReward.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using QuestRecordsTest = RecordTest;

// Decodes replies into Work records through the WorkParameter getters and checks the fields that
// come out. Each test parses a fixture file or an inline JSON string, passes the dictionary with a
// record it owns to a getter, and reads that record back. Quest progress and card rewards go one
// step further, through copy functions into the rows IUserQuest and TUserQuestCardReward. Many
// checks pin what a reply leaves out: usually -1 for a number and an empty string for a text. Null
// list elements have no single rule here: the story's resource list skips them, while the voice
// list stops at the first one.
TEST_F(QuestRecordsTest, AreaStepReplaysBossTurnsInOrderWithItsRewards) {
  Work::AQuestExecuteParam step;
  WorkParameter::getAQuestExecuteParam(fixture("quest_execute.json"), &step);
  EXPECT_EQ(31, step.questAreaId);
  EXPECT_STREQ("", step.questEndDatetime);
  const Work::BossResult& boss = step.questResult.bossResult;
  // The fatal assertion comes before the indexed reads: a shorter list ends the test here instead
  // of letting turnList[2] read past the end.
  ASSERT_EQ(3u, boss.turnList.size());
  // The STREQ form compares the characters; EXPECT_EQ with a literal on a char array would compare
  // addresses.
  EXPECT_STREQ("HIT", boss.turnList[0].battleResultType);
  EXPECT_STREQ("", boss.turnList[1].battleResultType);
  EXPECT_STREQ("BOSS", boss.turnList[1].turnType);
  EXPECT_EQ(0, boss.turnList[2].bossHp);
  EXPECT_EQ(900, boss.rewardId);
  ASSERT_EQ(1u, step.questResult.chapterRewardList.size());
  EXPECT_EQ(1000, step.questResult.chapterRewardList[0].count);
  EXPECT_TRUE(step.questResult.isCardBelovedUp);
  EXPECT_EQ(0, step.questResult.cardBelovedUpResult.cardBelovedAnimationType);
  EXPECT_EQ(2, step.questResult.releaseIUserTalkList[0].talkRoomId);
  EXPECT_EQ(2u, step.strengthenResult.nextRewardList.size());
  EXPECT_EQ(-1, step.strengthenResult.addRankingPoint);
  EXPECT_TRUE(step.raidPointRecover);
}

// Covers a questResult that is present but holds no boss result. The nested record must still be
// usable: an empty turn list and a turn count of 0, not the -1 many missing numbers give.
TEST_F(QuestRecordsTest, StepWithoutABossLeavesNoTurns) {
  Work::AQuestExecuteParam step;
  WorkParameter::getAQuestExecuteParam(reply("{\"status\":0,\"questResult\":{\"isCardBelovedUp\":false}}"), &step);
  EXPECT_TRUE(step.questResult.bossResult.turnList.empty());
  EXPECT_EQ(0, step.questResult.bossResult.turnCount);
  EXPECT_EQ(0, step.status);
}

// Dates in these resource rows are integers, unlike the text dates of the quest records. The reply
// mixes a bare number, a quoted number and rows without the field, to pin all three readings.
TEST_F(QuestRecordsTest, ResourceListsReadNumberDatesAndAMissingVersion) {
  Work::AQuestResouceParam resources;
  WorkParameter::getAQuestResouceParamFromCCDictionary(
      reply("{\"questAreaInfo\":[{\"questAreaId\":1,\"backgroundImagePath\":\"bg1.png\"},{\"questAreaId\":2}],"
            "\"characterVoiceInfo\":[{\"insertDatetime\":20200101,\"voicePath\":\"v.mp3\",\"updateDatetime\":\"7\"}],"
            "\"bossInfo\":[{\"bossName\":\"影の番人\",\"hitPoint\":5000}],\"novelInfo\":[{\"novelId\":4}],"
            "\"attackEffectInfo\":[{\"effectType\":2}],\"enemyInfo\":[{\"questEnemyId\":8}],"
            "\"resourceFilePath\":\"quest/3\"}"),
      &resources);
  ASSERT_EQ(2u, resources.questAreaInfo.size());
  // The second area has an id but no image path, so it must read empty and not repeat the first
  // area's bg1.png.
  EXPECT_STREQ("", resources.questAreaInfo[1].backgroundImagePath);
  EXPECT_EQ(20200101, resources.characterVoiceInfo[0].insertDatetime);
  // The reply quotes this value as "7" while insertDatetime is a bare 20200101; both must end up
  // as integers.
  EXPECT_EQ(7, resources.characterVoiceInfo[0].updateDatetime);
  EXPECT_STREQ("影の番人", resources.bossInfo[0].bossName);
  EXPECT_EQ(-1, resources.novelInfo[0].insertDatetime);
  EXPECT_EQ(2, resources.attackEffectInfo[0].effectType);
  EXPECT_EQ(8, resources.enemyInfo[0].questEnemyId);
  EXPECT_STREQ("quest/3", resources.resourceFilePath);
  // The reply has a resourceFilePath but no version, and -1 keeps that apart from a real version
  // 0.
  EXPECT_EQ(-1, resources.resourceVersion);
}

// Follows one overlong date through two paths. The quest path keeps its 100 characters in both the
// decoded record and the cache row, while the card reward record cuts it to 63 during decoding,
// before the copy into its row.
TEST_F(QuestRecordsTest, ProgressRowsAreCopiedIntoTheCacheAndCutToTheRowWidths) {
  // A hundred characters is longer than the 64 bytes of the card reward's date, so the cut there
  // must show, while the quest record has to hold the text whole.
  const std::string longDate(100, '9');
  Work::UserQuest quest;
  WorkParameter::getUserQuestFromCCDictionary(
      reply("{\"userId\":1,\"chapterId\":3,\"currentQuestAreaId\":31,\"questAreaType\":1,\"bossKillTimes\":2,"
            "\"questAreaStartDatetime\":\"2020/01/01 09:00:00\",\"clearCount\":4,\"cardCompFlg\":1,"
            "\"insertDatetime\":\"" + longDate + "\",\"tapCount\":12,\"updateDatetime\":\"2020/01/02 00:00:00\"}"),
      &quest);
  EXPECT_EQ(longDate, quest.insertDatetime);
  IUserQuest row;
  // The destination row comes first and the decoded record second, as in the card reward copy
  // below.
  WorkParameter::copyUserQuestParam(&row, &quest);
  EXPECT_EQ(1, row.userId);
  EXPECT_EQ(31, row.currentQuestAreaId);
  EXPECT_EQ(2, row.bossKillTimes);
  EXPECT_EQ(1, row.cardCompFlg);
  EXPECT_EQ(12, row.tapCount);
  EXPECT_STREQ("2020/01/01 09:00:00", row.questAreaStartDatetime);
  EXPECT_EQ(longDate, row.insertDatetime);

  Work::UserQuestCardReward card;
  WorkParameter::getUserQuestCardRewardFromCCDictionary(
      reply("{\"chapterId\":3,\"userId\":1,\"cardGetDatetime\":\"2020/01/03 00:00:00\",\"insertDatetime\":\"" +
            longDate + "\",\"questCardVarietyId\":6}"),
      &card);
  // Of the 100 nines 63 remain, and the last byte holds the terminator.
  EXPECT_EQ(std::string(63, '9'), card.insertDatetime) << "cut to the record's 64 bytes";
  TUserQuestCardReward cardRow;
  // The row starts with a text in it, so the empty string expected below can come only from the
  // copy overwriting it. Without this line a copy that skipped absent texts could go unnoticed.
  std::snprintf(cardRow.updateDatetime, sizeof cardRow.updateDatetime, "%s", "old");
  Work::copyUUserQuestCardRewardParam(&cardRow, &card);
  EXPECT_EQ(6, cardRow.questCardVarietyId);
  EXPECT_STREQ("2020/01/03 00:00:00", cardRow.cardGetDatetime);
  EXPECT_STREQ("", cardRow.updateDatetime) << "an absent text is copied as empty";
  // A null destination must be tolerated. There is nothing to compare afterwards; the check is
  // that the call returns.
  Work::copyUUserQuestCardRewardParam(nullptr, &card);
}

// The first half reads a list next to two single nested objects; the second half decodes into a
// record that already holds stories, to show that a decode replaces a list and does not add to it.
TEST_F(QuestRecordsTest, QuestEventsAndEventStoriesReadTheirLists) {
  Work::QuestEventInfo events;
  WorkParameter::getQuestEventInfoFromCCDictionary(
      reply("{\"feverInfoList\":[{\"feverType\":1,\"endDatetime\":\"2020/01/01 12:00:00\"},{\"feverType\":2}],"
            "\"burstInfo\":{\"chapterId\":2,\"sourceChapterId\":1},\"outBreakInfo\":{\"gachaId\":70}}"),
      &events);
  ASSERT_EQ(2u, events.feverInfoList.size());
  // The second fever entry has no end date, so the date of the first must not carry over.
  EXPECT_STREQ("", events.feverInfoList[1].endDatetime);
  EXPECT_EQ(1, events.burstInfo.sourceChapterId);
  EXPECT_EQ(70, events.outBreakInfo.gachaId);

  Work::APIEventStoryGetParam stories;
  // Two stories are put in before decoding a reply with one. Replacing gives a size of 1,
  // appending would give 3.
  stories.raidNovelList.push_back({ 1, 1, 1 });
  stories.raidNovelList.push_back({ 1, 2, 2 });
  WorkParameter::getAPIEventStoryGetParamFromCCDictionary(
      reply("{\"eventId\":5,\"raidNovelList\":[{\"storyType\":2,\"storySeq\":1,\"novelId\":40}],"
            "\"dicegameCharacterNovelList\":[{\"characterId\":3,\"storySeq\":2,\"novelId\":41}],"
            "\"produceMemoriesLevelNovelList\":[{\"produceQuestId\":6,\"memoriesLevel\":2,\"novelId\":42}]}"),
      &stories);
  ASSERT_EQ(1u, stories.raidNovelList.size()) << "only the new reply's raid stories";
  EXPECT_EQ(40, stories.raidNovelList[0].novelId);
  EXPECT_EQ(41, stories.dicegameCharacterNovelList[0].novelId);
  EXPECT_EQ(2, stories.produceMemoriesLevelNovelList[0].memoriesLevel);
  // The reply fills dicegameCharacterNovelList but not this similarly named list, so the two must
  // stay separate.
  EXPECT_TRUE(stories.dicegameNovelList.empty());
}

// The story download and the tutorial progress carry the resource-list records of the download.
TEST_F(QuestRecordsTest, StoryDownloadsAndTutorialProgressReadTheirResources) {
  // The resource list has three elements with a null in the middle. Reading must go on past it, so
  // the third element lands at index 1 and the size is 2.
  Work::APINovelGetParam story;
  WorkParameter::getAPINovelGetParamFromCCDictionary(
      reply("{\"novelId\":12,\"title\":\"第一話\",\"scriptPath\":\"novel/12.spt\","
            "\"resourceList\":[{\"signedUrl\":\"https://cdn/a.zip\",\"extensionType\":1},null,"
            "{\"signedUrl\":\"https://cdn/b.zip\"}]}"),
      &story);
  EXPECT_EQ(12, story.novelId);
  EXPECT_EQ(-1, story.version);
  EXPECT_EQ("第一話", story.title);
  ASSERT_EQ(2u, story.resourceList.size()) << "the empty element is skipped";
  // The reply sends the number 1, but the field is text, so the number is converted to "1".
  EXPECT_STREQ("1", story.resourceList[0].extensionType);
  EXPECT_EQ("https://cdn/b.zip", story.resourceList[1].signedUrl);

  // The resources sit one level deeper here, in a nested tutorialResource with a type and list of
  // its own. The characterId missing from the top level reads -1.
  Work::ApiTutorialProgressGetParam progress;
  WorkParameter::getApiTutorialProgressGetParamFromCCDictionary(
      reply("{\"progressType\":3,\"tutorialResource\":{\"resourceType\":7,\"version\":2,"
            "\"resourceList\":[{\"signedUrl\":\"https://cdn/t.zip\"}]}}"),
      &progress);
  EXPECT_EQ(3, progress.progressType);
  EXPECT_EQ(-1, progress.characterId);
  EXPECT_EQ(7, progress.tutorialResource.resourceType);
  ASSERT_EQ(1u, progress.tutorialResource.resourceList.size());
  EXPECT_EQ("https://cdn/t.zip", progress.tutorialResource.resourceList[0].signedUrl);
}

// Unlike the story's resource list, this one is cut at its null: of the entries 1, 2, null and 4,
// the first two are kept and character 4 is dropped, though its element is valid.
TEST_F(QuestRecordsTest, VoiceListEndsAtItsFirstGap) {
  Work::ApiResponseVoiceGet2 voices;
  WorkParameter::getApiResponseVoiceGet2FromCCDictionary(
      reply("{\"characterVoiceResourceList\":[{\"characterId\":1,\"signedUrl\":\"https://cdn/v1.zip\","
            "\"extensionType\":2},{\"characterId\":2},null,{\"characterId\":4}]}"),
      &voices);
  ASSERT_EQ(2u, voices.characterVoiceResourceList.size());
  EXPECT_EQ("https://cdn/v1.zip", voices.characterVoiceResourceList[0].signedUrl);
  EXPECT_EQ("2", voices.characterVoiceResourceList[0].extensionType);
  // The second element carries just a characterId; it still counts as an entry, with -1 for the
  // missing version.
  EXPECT_EQ(-1, voices.characterVoiceResourceList[1].version);
}

}  // namespace
