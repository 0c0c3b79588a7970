// @file The produce play screen's decisions without a scene: the statuses after each answer, the
// line kinds and picks, the reward talks, the entry, auto play and the tall-screen placements.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/scene/produceEvent/ProduceEventPlayRules.h"

namespace R = ProduceEventPlayRules;

namespace {

// Sets just the four fields that the quest rules are tested on. The underscore in short_ is there
// because short is a C++ keyword.
Work::ProduceEventQuestResultData stepOf(int resultType, bool levelUp, bool short_, bool highTension = false) {
  Work::ProduceEventQuestResultData result;
  result.resultType = resultType;
  result.levelUp = levelUp;
  result.questPointShort = short_;
  result.highTension = highTension;
  return result;
}

// Gives the reward lists a length and leaves their entries default-built, which is enough for
// rules that ask whether there are rewards and not what they are.
Work::ProduceEventCommunicationResultData communicationOf(size_t memory, size_t ranking, bool highTension = false) {
  Work::ProduceEventCommunicationResultData result;
  result.memoriesLevelRewards.resize(memory);
  result.rankingPointRewards.resize(ranking);
  result.highTension = highTension;
  return result;
}

// Fills the serif fields in order from at most five texts; further texts are dropped. Fields
// without a text stay as the new row has them, and the talk rules count the filled ones. Each text
// must fit its field, since strcpy doesn't check the size.
MProduceRankingPointResource rankingRow(int points, std::vector<const char*> texts, int voice = 0) {
  MProduceRankingPointResource row;
  row.rankingPoint = points;
  row.voiceId = voice;
  char* fields[5] = { row.serif1, row.serif2, row.serif3, row.serif4, row.serif5 };
  for (size_t i = 0; i < texts.size() && i < 5; ++i) std::strcpy(fields[i], texts[i]);
  return row;
}

}  // namespace

// Each step is asked twice: where to go once it has run, and where to go once its line has been
// shown. Short points matter only for a normal step. A level-up doesn't alter the first answer,
// but for a normal step it wins the second: with both set, the path is kQuestNotQuestPoint and
// then kQuestLevelup.
TEST(ProduceEventPlayRules, QuestStatusesFollowTheStepsResult) {
  struct Case {
    int resultType;
    bool levelUp;
    bool questPointShort;
    R::QuestStatus afterExecute;
    R::QuestStatus afterMessage;
  };
  const Case cases[] = {
    { R::kResultNormal, false, false, R::kQuestMessageWait, R::kQuestTapWait },
    // A normal step that left the points short skips the line and the gauges.
    { R::kResultNormal, false, true, R::kQuestNotQuestPoint, R::kQuestNotQuestPoint },
    { R::kResultNormal, true, true, R::kQuestNotQuestPoint, R::kQuestLevelup },
    { R::kResultNormal, true, false, R::kQuestMessageWait, R::kQuestLevelup },
    // A card or a chance always says its line first, even with the points short.
    { R::kResultCard, true, true, R::kQuestMessageWait, R::kQuestGetCard },
    { R::kResultChance, true, true, R::kQuestMessageWait, R::kQuestStartCommunication },
  };
  for (const Case& c : cases) {
    const auto step = stepOf(c.resultType, c.levelUp, c.questPointShort);
    // All rows share the same two checks, so the trace is what tells which row failed.
    SCOPED_TRACE(testing::Message() << c.resultType << " levelUp " << c.levelUp << " short " << c.questPointShort);
    EXPECT_EQ(c.afterExecute, R::statusAfterExecute(step));
    EXPECT_EQ(c.afterMessage, R::statusAfterMessage(step));
  }
}

TEST(ProduceEventPlayRules, SerifKindAndRecoveryButtonOfAStep) {
  EXPECT_EQ(R::kSerifStep, R::serifKindAfterStep(stepOf(R::kResultNormal, false, false)));
  // High tension changes the line kind only for a chance; a card step with it set still gets the
  // plain step line.
  EXPECT_EQ(R::kSerifStep, R::serifKindAfterStep(stepOf(R::kResultCard, false, false, true)));
  EXPECT_EQ(R::kSerifChance, R::serifKindAfterStep(stepOf(R::kResultChance, false, false)));
  EXPECT_EQ(R::kSerifHighTensionChance, R::serifKindAfterStep(stepOf(R::kResultChance, false, false, true)));

  EXPECT_TRUE(R::recoveryAfterMessage(stepOf(R::kResultNormal, false, true), 4, 5));
  EXPECT_FALSE(R::recoveryAfterMessage(stepOf(R::kResultNormal, false, false), 5, 5));
  // A chance goes on to the communication: the button keeps its type.
  EXPECT_FALSE(R::recoveryAfterMessage(stepOf(R::kResultChance, false, true), 0, 5));
  // Having exactly the needed amount is enough: 4 against 5 asks for recovery, 5 against 5
  // advances.
  EXPECT_EQ(R::kButtonRecovery, R::buttonTypeFor(4, 5));
  EXPECT_EQ(R::kButtonAdvance, R::buttonTypeFor(5, 5));
}

TEST(ProduceEventPlayRules, LinesArePickedFromTheRowsOrBlank) {
  // With no rows there is nothing to pick from, so the draw of 7 is ignored and the result is a
  // full-width space with face 2 and no motion.
  const R::Line blank = R::lineFrom(std::vector<MProduceMemoriesLevelSerif> {}, 7);
  EXPECT_EQ("\u3000", blank.text);
  EXPECT_EQ(2, blank.faceId);
  EXPECT_TRUE(blank.motion.empty());

  std::vector<MProduceMemoriesLevelSerif> rows(3);
  for (int i = 0; i < 3; ++i) {
    // The doubled backslash stores a backslash and the letter n as two characters, as the row data
    // holds them. lineFrom has to turn the pair into a real line break, which the picked text
    // below checks.
    std::snprintf(rows[i].serif, sizeof rows[i].serif, "line%d\\nnext", i);
    rows[i].faceType = 10 + i;
  }
  // Only the middle row gets a motion and an emotion, so finding them in the picked line shows
  // that its text, face and movement come from the same row.
  std::strcpy(rows[1].actionType, "jump");
  std::strcpy(rows[1].emotionType, "joy");
  // The draw wraps around the row count: 4 over three rows leaves 1, the second row, whose face is
  // 11.
  const R::Line picked = R::lineFrom(rows, 4);
  EXPECT_EQ("line1\nnext", picked.text);
  EXPECT_EQ(11, picked.faceId);
  EXPECT_EQ("jump", picked.motion);
  EXPECT_EQ("joy", picked.emotion);
  // Any draw lands on a row, negative ones too.
  EXPECT_EQ(10, R::lineFrom(rows, -1).faceId);

  std::vector<MProduceSuccessTypeSerif> success(1);
  std::strcpy(success[0].serif, "やった");
  success[0].faceType = 3;
  EXPECT_EQ("やった", R::lineFrom(success, 99).text);
  // An empty text becomes the same full-width space as a missing row.
  EXPECT_EQ("\u3000", R::serifText(""));
}

// The order is memory talk, ranking talk, message box, and a talk without rewards is passed over.
// With 0 memory and 2 ranking rewards the result leads straight to the ranking talk; with 1 and 0
// the memory talk leads straight to the box. Either kind of reward is enough to offer the list.
TEST(ProduceEventPlayRules, CommunicationGoesThroughOnlyTheTalksItHasRewardsFor) {
  struct Case {
    size_t memory;
    size_t ranking;
    R::CommunicationStatus afterResult;
    R::CommunicationStatus afterMemory;
    bool offersList;
  };
  const Case cases[] = {
    { 0, 0, R::kCommunicationResultMsgbox, R::kCommunicationResultMsgbox, false },
    { 1, 0, R::kCommunicationMemoryReward, R::kCommunicationResultMsgbox, true },
    { 0, 2, R::kCommunicationRankingReward, R::kCommunicationRankingReward, true },
    { 2, 1, R::kCommunicationMemoryReward, R::kCommunicationRankingReward, true },
  };
  for (const Case& c : cases) {
    const auto result = communicationOf(c.memory, c.ranking);
    SCOPED_TRACE(testing::Message() << c.memory << "/" << c.ranking);
    EXPECT_EQ(c.afterResult, R::statusAfterResult(result));
    EXPECT_EQ(c.afterMemory, R::statusAfterMemoryReward(result));
    EXPECT_EQ(c.offersList, R::offersRewardList(result));
  }
  EXPECT_EQ(2, R::produceItemTypeFor(R::kPanelPremium));
  EXPECT_EQ(1, R::produceItemTypeFor(R::kPanelNoItem));
  EXPECT_EQ(0, R::produceItemTypeFor(R::kPanelShop));
}

TEST(ProduceEventPlayRules, ResultBoxLeadsToHighTensionThenStoriesThenQuest) {
  Data::ProduceEventData record;
  EXPECT_EQ(R::AfterResultBox::kQuest, R::afterResultBox(communicationOf(0, 0), record));
  // The record keeps this story id for the last check too, so that check shows high tension
  // winning over a waiting story.
  record.rankingPointNovelId = 7;
  EXPECT_EQ(R::AfterResultBox::kStory, R::afterResultBox(communicationOf(0, 0), record));
  EXPECT_EQ(R::AfterResultBox::kHighTension, R::afterResultBox(communicationOf(0, 0, true), record));
}

TEST(ProduceEventPlayRules, MemoryTalkFromItsRowOrTheDefaults) {
  const R::Talk defaults = R::memoryTalk(nullptr);
  ASSERT_EQ(3, defaults.count);
  EXPECT_EQ("おめでとう、思い出LVの報酬があるよ", defaults.texts[0]);
  EXPECT_EQ("今回の報酬はこれだよ", defaults.texts[1]);
  EXPECT_EQ("次もがんばってね", defaults.texts[2]);
  EXPECT_EQ(0, defaults.voiceId);

  // Only two serif fields are filled, and the talk stays at two texts: a memory talk isn't filled
  // up with default lines the way a short ranking talk is.
  MProduceMemoriesLevelClearResource row;
  std::strcpy(row.serif1, "one\\ntwo");
  std::strcpy(row.serif2, "three");
  row.voiceId = 55;
  const R::Talk talk = R::memoryTalk(&row);
  EXPECT_EQ(2, talk.count);
  EXPECT_EQ("one\ntwo", talk.texts[0]);
  EXPECT_EQ(55, talk.voiceId);
}

TEST(ProduceEventPlayRules, RankingTalkGrowsShortTalksToThree) {
  // Without a row the talk keeps its two default texts and nextReward stays false, even though
  // true is passed in. Only a talk built from a row is grown here.
  const R::Talk defaults = R::rankingTalk(nullptr, true);
  EXPECT_EQ(2, defaults.count);
  EXPECT_FALSE(defaults.nextReward);
  EXPECT_EQ("よーし、よくやった！　なかなかうまくやってるな？", defaults.texts[0]);
  EXPECT_EQ("一定pt数を超えたから、転校生にはこいつをやろう！", defaults.texts[1]);

  const MProduceRankingPointResource shortRow = rankingRow(100, { "first", "second" }, 9);
  // Growing keeps just the row's first text. The default reward line takes the place of "second",
  // and the line about the next reward closes the talk, which makes three. The voice still comes
  // from the row.
  const R::Talk grown = R::rankingTalk(&shortRow, true);
  ASSERT_EQ(3, grown.count);
  EXPECT_EQ("first", grown.texts[0]);
  EXPECT_EQ("一定pt数を超えたから、転校生にはこいつをやろう！", grown.texts[1]);
  EXPECT_EQ("次はこれだ！　頑張ってゲットしろよ！", grown.texts[2]);
  EXPECT_TRUE(grown.nextReward);
  EXPECT_EQ(9, grown.voiceId);

  // Four texts are long enough to be kept whole; "c" in third place shows that no default line was
  // written over them.
  const MProduceRankingPointResource longRow = rankingRow(100, { "a", "b", "c", "d" });
  const R::Talk kept = R::rankingTalk(&longRow, false);
  EXPECT_EQ(4, kept.count);
  EXPECT_EQ("c", kept.texts[2]);
}

TEST(ProduceEventPlayRules, RowsOfTheHighestValueNotAboveThePoints) {
  // The rows are out of order, so the search can't rely on position. For 899 points both 500 and
  // 100 are reached and the larger must win, although 100 comes later in the list.
  const std::vector<MProduceRankingPointResource> resources = {
    rankingRow(500, { "five" }), rankingRow(100, { "one" }), rankingRow(900, { "nine" }) };
  // One point below the lowest row gives null, so callers must expect no row; exactly 100 already
  // counts as reached.
  EXPECT_EQ(nullptr, R::rankingResourceFor(resources, 99));
  EXPECT_EQ(100, R::rankingResourceFor(resources, 100)->rankingPoint);
  EXPECT_EQ(500, R::rankingResourceFor(resources, 899)->rankingPoint);

  std::vector<MProduceRankingPointReward> rewards(2);
  rewards[0].rankingPoint = 300;
  rewards[1].rankingPoint = 100;
  EXPECT_EQ(0, R::reachedRankingPoint(rewards, 50));
  EXPECT_EQ(300, R::reachedRankingPoint(rewards, 1000));

  std::vector<MProduceMemoriesLevelNovel> levels(2);
  levels[0].memoriesLevel = 3;
  levels[1].memoriesLevel = 6;
  // The story texts follow the same rule but show zero when nothing is reached. Level 5 lies
  // between 3 and 6 and reads "Lv3", level 2 reads "Lv0".
  EXPECT_EQ("Lv0", R::memoryStoryLevelText(levels, 2));
  EXPECT_EQ("Lv3", R::memoryStoryLevelText(levels, 5));
  std::vector<MProduceRankingPointNovel> points(1);
  points[0].rankingPoint = 2000;
  EXPECT_EQ("2000Pt", R::rankingStoryPointText(points, 2500));
  EXPECT_EQ("0Pt", R::rankingStoryPointText(points, 1999));
}

TEST(ProduceEventPlayRules, TalksShowTheirRewardOnTheSecondToLastText) {
  // From three texts on, the index is the count minus two: 3 gives 1 and 5 gives 3. Shorter talks
  // differ: a single text can only use index 0, and two texts use index 1, their last one.
  const int cases[][2] = { { 1, 0 }, { 2, 1 }, { 3, 1 }, { 5, 3 } };
  for (const auto& c : cases) EXPECT_EQ(c[1], R::rewardShowIndex(c[0])) << c[0];
}

TEST(ProduceEventPlayRules, ExpiringStocksAreSummedAndTheEarliestHeldOneComesFirst) {
  auto stock = [](int itemId, const char* expiry, int count) {
    IUserConsumeItemExpire row;
    row.itemId = itemId;
    std::strcpy(row.expireDatetime, expiry);
    row.count = count;
    return row;
  };
  // The total is 2 + 0 + 1 = 3. Item 72 expires first but has a count of 0, so it is passed over,
  // and 73 in February comes before 71 in March.
  const R::ExpiringItems items = R::expiringItemsOf({ stock(71, "2027-03-01T00:00:00", 2),
                                                      stock(72, "2027-01-05T00:00:00", 0),
                                                      stock(73, "2027-02-01T12:00:00", 1) });
  EXPECT_EQ(3, items.total);
  EXPECT_EQ(73, items.firstItemId) << "the earliest stock is empty; the next one is held";
  // When no stock is held the first item id is 0, so 0 has to be read as no item.
  EXPECT_EQ(0, R::expiringItemsOf({ stock(72, "2027-01-05T00:00:00", 0) }).firstItemId);
}

TEST(ProduceEventPlayRules, NamesBySuccessGradeEventAndMode) {
  EXPECT_STREQ("bigSuccess", R::heartTimelineFor(1));
  EXPECT_STREQ("se_produce_heart_chance_perfect.mp3", R::heartChanceSoundFor(2));
  EXPECT_STREQ("se_produce_heart_get_short.mp3", R::heartGetSoundFor(0));
  EXPECT_EQ(1003, R::successVoiceCategoryFor(2));
  // Grades count from zero while the effect names count from one, so grade 2 gives the name ending
  // in 3.
  EXPECT_EQ("CCBPartsProduceSuccessEffect3", R::successEffectName(2));
  EXPECT_STREQ("CCBPartsProduceChanceHi", R::chanceAnimationFor(true));
  EXPECT_STREQ("se_produce_com_chance_normal.mp3", R::chanceSoundOf(false));
  EXPECT_EQ("bgm_produce01_quest_high_event12.mp3", R::musicFor(true, 12));
  EXPECT_EQ("bgm_produce01_quest_normal_event12.mp3", R::musicFor(false, 12));
  EXPECT_EQ("se_produce01_main_tap_event3.mp3", R::tapSoundFor(3));
  // Item numbers are padded to four digits in image names, 7 becoming 0007, while event numbers go
  // into the sound names unpadded.
  EXPECT_EQ("ui_produce_event_btn_0007.png", R::itemButtonImage(7, false));
  EXPECT_EQ("ui_produce_event_btngray_0007.png", R::itemButtonImage(7, true));
  EXPECT_NE(std::string::npos, R::helpText(4).find("成功の最大4倍の思い出"));
  const int menu[][2] = { { 0, 1000 }, { 1, 4000 }, { 2, 10100 }, { 3, 13000 }, { 4, 0 } };
  for (const auto& m : menu) EXPECT_EQ(m[1], R::menuSceneFor(m[0])) << m[0];
  EXPECT_FLOAT_EQ(0.5f, R::messageWaitDelay(true));
  EXPECT_FLOAT_EQ(0.4f, R::rewardTalkDelay(false));
}

TEST(ProduceEventPlayRules, AutoPlayIsKeptOnlyForTheStoredEventWithTheCharacterReady) {
  struct Case {
    int storedEventId;
    bool storedFlag;
    bool ready;
    bool autoPlay;
    bool reset;
  };
  // The current event is 5. Auto play needs a matching event, a set flag and a ready character.
  // The stored keys are reset when the event differs or the character isn't ready; a flag that is
  // merely off, as in the second row, leaves them alone.
  const Case cases[] = {
    { 5, true, true, true, false },
    { 5, false, true, false, false },
    { 4, true, true, false, true },
    { 5, true, false, false, true },
  };
  for (const Case& c : cases) {
    const R::AutoPlayEntry entry = R::autoPlayOnEnter(c.storedEventId, 5, c.storedFlag, c.ready);
    EXPECT_EQ(c.autoPlay, entry.autoPlay) << c.storedEventId << c.storedFlag << c.ready;
    EXPECT_EQ(c.reset, entry.resetKeys) << c.storedEventId << c.storedFlag << c.ready;
  }
}

TEST(ProduceEventPlayRules, EntryStartsWithStoriesThenByModeType) {
  using Start = R::Entry::Start;
  Data::ProduceEventData record;
  // Both stories are set at first and then cleared one by one, which shows the memory story going
  // before the ranking story. With both ids at 0, the mode type alone decides in the loop below.
  record.memoriesLevelNovelId = 3;
  record.rankingPointNovelId = 4;
  EXPECT_EQ(Start::kMemoryStory, R::entryOf(record).start);
  record.memoriesLevelNovelId = 0;
  EXPECT_EQ(Start::kRankingStory, R::entryOf(record).start);
  record.rankingPointNovelId = 0;
  const struct {
    int modeType;
    Start start;
    // Null means that the entry names no timeline, as for mode type 3, so a caller must check it
    // before playing.
    const char* timeline;
  } modes[] = { { 0, Start::kQuest, "Standard" },
                { 1, Start::kCommunication, "Standard-Communication" },
                { 2, Start::kCommunication, "Standard-Communication" },
                { 3, Start::kIrregular, nullptr } };
  for (const auto& m : modes) {
    record.modeType = m.modeType;
    const R::Entry entry = R::entryOf(record);
    EXPECT_EQ(m.start, entry.start) << m.modeType;
    if (m.timeline) {
      EXPECT_STREQ(m.timeline, entry.timeline);
    } else {
      EXPECT_EQ(nullptr, entry.timeline);
    }
  }
}

TEST(ProduceEventPlayRules, TallScreenPlacements) {
  // The limit lies between these two heights at width 640, that is between ratios of 1.7 and
  // 1.775. A width of 0 counts as not tall.
  EXPECT_FALSE(R::isTallScreen(640, 1088));
  EXPECT_TRUE(R::isTallScreen(640, 1136));
  EXPECT_FALSE(R::isTallScreen(0, 100));
  const R::Placement quest = R::charaAnimePlacement(R::kModeQuest);
  EXPECT_FLOAT_EQ(0.7f, quest.scale);
  EXPECT_FLOAT_EQ(0, quest.y);
  const R::Placement talk = R::charaAnimePlacement(R::kModeCommunication);
  EXPECT_FLOAT_EQ(0.85f, talk.scale);
  EXPECT_FLOAT_EQ(-10, talk.y);
  // 0.35 of a 400-point body is 140.
  EXPECT_FLOAT_EQ(100, R::charaNodeY(100, 400, false));
  // The 140 is an upper limit: 100 stays as it is, while 150 is brought down to it.
  EXPECT_FLOAT_EQ(140, R::charaNodeY(150, 400, false));
  // 130 is already under the limit, yet it comes out as 124, so passing true lowers the node
  // further, by 6 here.
  EXPECT_FLOAT_EQ(124, R::charaNodeY(130, 400, true));
}
