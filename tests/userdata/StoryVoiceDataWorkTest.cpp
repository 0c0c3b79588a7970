// @file Tests of the story catalogue and voice facades: lookups, condition rows and voices released within a range.
#include <cstring>
#include <vector>

#include "data/work/StoryDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

// Checks the read-only lookups of VoiceDataWork and the lookups and one setter of StoryDataWork on
// small hand-made tables. Voices and their conditions are separate rows joined by voiceId, and the
// release search walks from a character's voices to the conditions and compares their values with
// a range. Single lookups return true and fill the caller's struct, or return false. Rows are
// inserted before the first lookup of their table.
MVoice voice(int voiceId, int characterId, int category) {
  MVoice row;
  row.voiceId = voiceId;
  row.characterId = characterId;
  row.voiceCategoryType = category;
  return row;
}

// The value is text in the row, although the release search compares it as a number. It has to fit
// the fixed array, as strcpy checks no length.
MVoiceCondition condition(int voiceId, int type, const char* value) {
  MVoiceCondition row;
  row.voiceId = voiceId;
  row.voiceConditionType = type;
  std::strcpy(row.value, value);
  return row;
}

class VoiceDataWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MVoice>();
    createMasterTable<MVoiceCondition>();
  }
  Data::VoiceDataWork work;
};

TEST_F(VoiceDataWorkTest, EveryConditionRowOfTheVoiceIsLookedAt) {
  // The row of type 2 goes in first, so a search that stopped at the first row of voice 1 would
  // miss the type 1 asked for below.
  insertRow(condition(1, 2, "10"));
  insertRow(condition(1, 1, "20"));
  MVoiceCondition found;
  ASSERT_TRUE(work.getMVoiceCondition(&found, 1, 1));
  EXPECT_STREQ("20", found.value);
  EXPECT_FALSE(work.getMVoiceCondition(&found, 1, 3));
  EXPECT_FALSE(work.getMVoiceCondition(&found, 2, 1));
  // Unlike some other lookups in these data classes, a null output gives false even though the row
  // exists.
  EXPECT_FALSE(work.getMVoiceCondition(nullptr, 1, 1));
}

TEST_F(VoiceDataWorkTest, ReleasedWithinTheRangeAboveLowUpToHigh) {
  insertRow(voice(1, 7, 1));
  insertRow(voice(2, 7, 1));
  insertRow(voice(3, 8, 1));
  insertRow(condition(1, 1, "3"));
  insertRow(condition(2, 1, "5"));
  // Voice 3 lies inside the ranges below but belongs to character 8, so it must never be returned
  // for character 7.
  insertRow(condition(3, 1, "4"));
  MVoice released;
  MVoiceCondition reached;
  // The lower bound is excluded and the upper one included: for 3 to 5, voice 1 with value 3 is
  // out and voice 2 with value 5 is in. Ranges that follow one another thus never report a voice
  // twice.
  ASSERT_TRUE(work.getMVoiceWithConditionRelease(&released, &reached, 7, 1, 3, 5));
  EXPECT_EQ(2, released.voiceId);
  EXPECT_STREQ("5", reached.value);
  // Value 5 is now the lower bound, so nothing is left for character 7.
  EXPECT_FALSE(work.getMVoiceWithConditionRelease(&released, &reached, 7, 1, 5, 9));
  EXPECT_TRUE(work.getMVoiceWithConditionRelease(&released, &reached, 7, 1, 2, 3));
  EXPECT_EQ(1, released.voiceId);
  EXPECT_FALSE(work.getMVoiceWithConditionRelease(nullptr, &reached, 7, 1, 0, 9));
  EXPECT_FALSE(work.getMVoiceWithConditionRelease(&released, &reached, 9, 1, 0, 9));
}

TEST_F(VoiceDataWorkTest, VoiceListsAppendToTheCallersList) {
  insertRow(voice(1, 7, 1));
  insertRow(voice(2, 7, 5016));
  insertRow(voice(3, 8, 1));
  std::vector<MVoice> voices;
  EXPECT_TRUE(work.getMVoiceListAtCharacter(&voices, 7));
  // The second call adds the same two voices again, 2 + 2 = 4. The list is not cleared, so a
  // caller who reuses one has to empty it first.
  EXPECT_TRUE(work.getMVoiceListAtCharacter(&voices, 7));
  EXPECT_EQ(4u, voices.size());
  std::vector<MVoice> gacha;
  EXPECT_TRUE(work.getMVoiceListAtCategory(&gacha, 7, 5016));
  ASSERT_EQ(1u, gacha.size());
  EXPECT_EQ(2, gacha[0].voiceId);
  // Character 8 has a voice, but not in this category; finding nothing gives false.
  EXPECT_FALSE(work.getMVoiceListAtCategory(&gacha, 8, 5016));
  EXPECT_FALSE(work.getMVoiceListAtCategory(nullptr, 7, 1));
  MVoice found;
  EXPECT_TRUE(work.getMVoice(&found, 3));
  EXPECT_FALSE(work.getMVoice(nullptr, 3));
}

class StoryDataWorkTest : public UserDataTest {};

TEST_F(StoryDataWorkTest, LookupsMatchEveryKeyField) {
  createMasterTable<MChronologicalStoryGroup>();
  createMasterTable<MChronologicalStory>();
  createMasterTable<MChronologicalMainStory>();
  createMasterTable<MChronologicalEventStory>();
  MChronologicalMainStory main;
  main.chronologicalId = 4;
  main.viewOrder = 1;
  main.chapterId = 30;
  insertRow(main);
  MChronologicalEventStory event;
  event.eventId = 9;
  event.viewOrder = 2;
  insertRow(event);
  MChronologicalStoryGroup group;
  group.chronologicalGroupId = 1;
  std::strcpy(group.name, "first");
  insertRow(group);

  Data::StoryDataWork work;
  MChronologicalMainStory found;
  // A marker: 77 must survive the failed lookup, which matches id 4 but not view order 2.
  found.chapterId = 77;
  EXPECT_FALSE(work.getMChronologicalMainStory(4, 2, &found));
  EXPECT_EQ(77, found.chapterId);
  ASSERT_TRUE(work.getMChronologicalMainStory(4, 1, &found));
  EXPECT_EQ(30, found.chapterId);
  MChronologicalEventStory eventFound;
  EXPECT_TRUE(work.getMChronologicalEventStory(9, 2, &eventFound));
  EXPECT_FALSE(work.getMChronologicalEventStory(9, 1, &eventFound));
  MChronologicalStory story;
  // The table exists but is empty, so the lookup simply returns false.
  EXPECT_FALSE(work.getMChronologicalStory(1, &story));

  group.chronologicalGroupId = 2;
  // The first access to the groups is a write. The list must still contain the stored group 1
  // beside the new group 2, so the table has to be read before the row is added.
  work.setMChronologicalStoryGroup(group);
  EXPECT_EQ(2u, work.getMChronologicalStoryGroupListAll().size());
  MChronologicalStoryGroup groupFound;
  ASSERT_TRUE(work.getMChronologicalStoryGroup(1, &groupFound));
  EXPECT_STREQ("first", groupFound.name);
}

}  // namespace
}  // namespace userdatatest
