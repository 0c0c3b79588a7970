// @file The create-challenge presentation's plain rules: the conversion arrangements and count
// digits, the created items' timeline, the ranking digits, the outcome of an execute answer, the
// character's line and both screens' modes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/WishChallengeArrangements.h"
#include "Classes/ccb/scene/wish/WishChallengeAnimationFlow.h"
#include "Classes/ccb/scene/wish/WishChallengeOutcome.h"
#include "Classes/ccb/scene/wish/WishChallengeSceneFlow.h"
#include "Classes/ccb/scene/wish/WishChallengeVoiceLine.h"
#include "Classes/core/Util.h"

namespace {

using Arr = WishChallengeArrangements;

// The counts sit on both sides of each change of timeline: 5 and 6, 12 and 13, then 18 and beyond.
// No materials still names the smallest timeline but gives no places, and above 18 the full row is
// kept.
TEST(WishChallengeArrangementsTest, ConversionPlacesFollowTheRowOfTheMaterialCount) {
  struct Case {
    int materials;
    const char* timeline;
    std::vector<int> places;
  };
  // Places are not simply counted up. Six materials take two separate runs of three, 2 to 4 and 11
  // to 13, and a seventh adds place 1 in front of the first run.
  const std::vector<Case> cases = {
    { 0, "item_5", {} },
    { 1, "item_5", { 2 } },
    { 3, "item_5", { 1, 2, 3 } },
    { 4, "item_5", { 0, 1, 2, 3 } },
    { 5, "item_5", { 0, 1, 2, 3, 5 } },
    { 6, "item_12", { 2, 3, 4, 11, 12, 13 } },
    { 7, "item_12", { 1, 2, 3, 4, 11, 12, 13 } },
    { 12, "item_12", { 0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14 } },
    { 13, "item_18", { 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15 } },
    { 18, "item_18", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 } },
    { 25, "item_18", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 } },
  };
  for (const Case& c : cases) {
    // The timeline comes back as a const char*, so the text is compared and not the pointer.
    EXPECT_STREQ(c.timeline, Arr::conversionTimeline(c.materials)) << c.materials;
    EXPECT_EQ(c.places, Arr::conversionPlaces(c.materials)) << c.materials;
  }
}

// Digits come highest first, the reverse of the ranking digits. Zero gives one digit rather than
// an empty list, so a count of 0 stays visible.
TEST(WishChallengeArrangementsTest, CountDigitsKeepTheLowestFourHighestFirst) {
  EXPECT_EQ((std::vector<int> { 0 }), Arr::countDigits(0));
  EXPECT_EQ((std::vector<int> { 7 }), Arr::countDigits(7));
  EXPECT_EQ((std::vector<int> { 1, 2 }), Arr::countDigits(12));
  EXPECT_EQ((std::vector<int> { 2, 3, 4, 5 }), Arr::countDigits(12345));
  // Capped at eight digits first: 99999999 keeps its lowest four nines.
  EXPECT_EQ((std::vector<int> { 9, 9, 9, 9 }), Arr::countDigits(123456789));
}

// The number in the name has two places, so 3 becomes Layout03. Beyond twelve the name stays at
// Layout12, as the layout has no more sprites.
TEST(WishChallengeArrangementsTest, CreatedItemsRunTheLayoutOfTheirCountUpToTwelve) {
  EXPECT_EQ("Layout01", Arr::createdItemsTimeline(1));
  EXPECT_EQ("Layout03", Arr::createdItemsTimeline(3));
  EXPECT_EQ("Layout12", Arr::createdItemsTimeline(12));
  EXPECT_EQ("Layout12", Arr::createdItemsTimeline(14));
}

// The digits come units first and the shift is 18 times the sprites left over out of nine: one
// digit gives 8 x 18 = 144, five give 4 x 18 = 72. A negative value counts as 0 and so still takes
// one sprite.
TEST(WishChallengeArrangementsTest, RankingDigitsShiftByTheUnusedSprites) {
  struct Case {
    int value;
    std::vector<int> digits;
    float shift;
  };
  const std::vector<Case> cases = {
    { 5, { 5 }, 144 },
    { 12345, { 5, 4, 3, 2, 1 }, 72 },
    { 123456789, { 9, 9, 9, 9, 9, 9, 9, 9 }, 18 },
    { -3, { 0 }, 144 },
  };
  for (const Case& c : cases) {
    const Arr::RankingDigits shown = Arr::rankingDigits(c.value);
    EXPECT_EQ(c.digits, shown.digits) << c.value;
    EXPECT_FLOAT_EQ(c.shift, shown.shiftLeft) << c.value;
  }
}

// Builds one chosen challenge with the fields the outcome rules read: id, name and selected count.
Data::TWishChallengeParameter parameter(int challengeId, int count, const char* name) {
  Data::TWishChallengeParameter p;
  p.challenge.challengeId = challengeId;
  // The bound keeps the copy off the last byte of the name array. For names shorter than that, as
  // here, strncpy fills the rest with zeros.
  std::strncpy(p.challenge.name, name, sizeof p.challenge.name - 1);
  p.selectCount = count;
  return p;
}

// Gained points are the new ranking total less the one from before: 1530 - 1200 = 330. Special
// points are added up over the created challenges, so they are 0 until the second one gets 40. The
// completion reward counts as reached once its reward type is set to 1.
TEST(WishChallengeOutcomeTest, GainedAndSpecialPointsAndTheCompletionReward) {
  Data::WishGameData wish;
  wish.challengeGet.rankingPoint = 1200;
  wish.challengeExecute.ranking.point = 1530;
  wish.challengeExecute.wishChallengeList = { { 1, 100, 0 }, { 2, 230, 0 } };
  EXPECT_EQ(330, WishChallengeOutcome::gainedPoints(wish));
  EXPECT_EQ(0, WishChallengeOutcome::specialPoints(wish.challengeExecute));
  wish.challengeExecute.wishChallengeList[1].addSpecialRankingPoint = 40;
  EXPECT_EQ(40, WishChallengeOutcome::specialPoints(wish.challengeExecute));
  EXPECT_FALSE(WishChallengeOutcome::hasCompletionReward(wish.challengeExecute));
  wish.challengeExecute.compReward.rankingReward.rewardType = 1;
  EXPECT_TRUE(WishChallengeOutcome::hasCompletionReward(wish.challengeExecute));
}

// Rows follow the execute answer and look up name and count by challenge id. Challenge 2 was among
// the parameters but was not created, so it gets no row, and challenge 3 keeps its points although
// its id is found nowhere.
TEST(WishChallengeOutcomeTest, PointRowsTakeCountAndNameFromTheChosenChallenge) {
  Data::WishGameData wish;
  wish.challengeParameterList = { parameter(1, 2, "花束"), parameter(2, 0, "冠") };
  wish.challengeExecute.wishChallengeList = { { 1, 100, 5 }, { 3, 50, 0 } };
  const auto rows = WishChallengeOutcome::pointRows(wish);
  // This has to stop the test on a wrong size, since the lines below index into the list.
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(1, rows[0].challengeId);
  EXPECT_EQ(100, rows[0].addRankingPoint);
  EXPECT_EQ(5, rows[0].addSpecialRankingPoint);
  EXPECT_EQ(2, rows[0].count);
  EXPECT_EQ("花束", rows[0].name);
  // A created challenge that was not among the parameters keeps an empty name and count 0.
  EXPECT_EQ(3, rows[1].challengeId);
  EXPECT_EQ(0, rows[1].count);
  EXPECT_EQ("", rows[1].name);
}

// Both lists drop entries with a count of 0 but differ in order: the execution list keeps the
// order of the parameters, 7 before 5, while the used materials are sorted by item id, so 503
// moves from first to last.
TEST(WishChallengeOutcomeTest, ExecutionListAndUsedMaterials) {
  const std::vector<Data::TWishChallengeParameter> parameters = { parameter(7, 2, "a"), parameter(3, 0, "b"),
                                                                  parameter(5, 1, "c") };
  const auto list = WishChallengeOutcome::executionList(parameters);
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ(7, list[0].challengeId);
  EXPECT_EQ(2, list[0].count);
  EXPECT_EQ(5, list[1].challengeId);
  EXPECT_EQ(1, list[1].count);

  const auto used = WishChallengeOutcome::usedMaterials({ { 503, 2 }, { 501, 0 }, { 502, 4 }, { 500, 1 } });
  ASSERT_EQ(3u, used.size());
  EXPECT_EQ(500, used[0].itemId);
  EXPECT_EQ(502, used[1].itemId);
  EXPECT_EQ(503, used[2].itemId);
}

// The text holds a backslash followed by the letter n as two characters, and each such pair turns
// into one line break. A backslash at the very end has no partner and stays. A null pointer gives
// an empty line.
TEST(WishChallengeVoiceLineTest, BackslashNBecomesALineBreakAndTheLineIsCapped) {
  EXPECT_EQ("よく来たね\nさあ始めよう", WishChallengeVoiceLine::text("よく来たね\\nさあ始めよう"));
  EXPECT_EQ("a\n\nb\\", WishChallengeVoiceLine::text("a\\n\\nb\\"));
  EXPECT_EQ("", WishChallengeVoiceLine::text(nullptr));
  // 100 three-byte characters: 85 whole ones fit in 256 bytes.
  std::string longLine;
  // The 100 characters take 300 bytes. Character 86 would end at byte 258, so the cut comes after
  // 85, at 255 bytes, and no character is split in the middle.
  for (int i = 0; i < 100; ++i) longLine += "あ";
  const std::string kept = WishChallengeVoiceLine::text(longLine.c_str());
  EXPECT_EQ(255u, kept.size());
  EXPECT_EQ(0, kept.compare(0, 3, "あ"));
}

// Voices are drawn at random but through the seeded source, so the same seed repeats the same
// draws. The test compares two runs and the id range 10 to 12 and names no particular result,
// which leaves it independent of the generator's actual numbers.
TEST(WishChallengeVoiceLineTest, PickDrawsFromTheSeededSource) {
  std::vector<MWishChallengeVoice> voices(3);
  for (int i = 0; i < 3; ++i) voices[static_cast<size_t>(i)].voiceId = 10 + i;
  MWishChallengeVoice picked;
  // With no voices there is nothing to draw, and the return value says so. Callers have to check
  // it before using the picked row.
  EXPECT_FALSE(WishChallengeVoiceLine::pick({}, &picked));
  Util::resetRandomSeed(42);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(WishChallengeVoiceLine::pick(voices, &picked));
    first.push_back(picked.voiceId);
  }
  Util::resetRandomSeed(42);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(WishChallengeVoiceLine::pick(voices, &picked));
    EXPECT_EQ(first[static_cast<size_t>(i)], picked.voiceId);
    EXPECT_GE(picked.voiceId, 10);
    EXPECT_LE(picked.voiceId, 12);
  }
}

using Flow = WishChallengeSceneFlow;

// enter() answers at once when there is no fever. With fever it answers None and the same decision
// comes from feverIntroEnded() instead, so the intro can play first. Exactly one of the two calls
// gives an action in each case.
TEST(WishChallengeSceneFlowTest, EntryChoosesMessageOrSelectAfterTheFeverIntro) {
  struct Case {
    bool fever;
    bool fromResult;
    Flow::Action onEnter;
    Flow::Action onIntroEnd;
  };
  const std::vector<Case> cases = {
    { false, false, Flow::Action::EnterMessage, Flow::Action::None },
    { false, true, Flow::Action::EnterSelectWithCharacter, Flow::Action::None },
    { true, false, Flow::Action::None, Flow::Action::EnterMessage },
    { true, true, Flow::Action::None, Flow::Action::EnterSelectWithCharacter },
  };
  for (const Case& c : cases) {
    // A new flow for each case, because feverIntroEnded() depends on what enter() was told before.
    Flow flow;
    EXPECT_EQ(c.onEnter, flow.enter(c.fever, c.fromResult)) << c.fever << c.fromResult;
    EXPECT_EQ(c.onIntroEnd, flow.feverIntroEnded()) << c.fever << c.fromResult;
  }
}

// Walks through the message mode in call order. A tap does nothing until a line has started, then
// asks for the whole text. The end of the line only schedules the select mode, which begins when
// selectEntered() is called.
TEST(WishChallengeSceneFlowTest, TheLineEndsInSelectModeAndSelectStays) {
  Flow flow;
  ASSERT_EQ(Flow::Action::EnterMessage, flow.enter(false, false));
  EXPECT_EQ(Flow::Action::None, flow.screenTapped());
  flow.lineStarted();
  EXPECT_EQ(Flow::Action::ShowWholeText, flow.screenTapped());
  EXPECT_FALSE(flow.swipesTurnSelector());
  EXPECT_EQ(Flow::Action::ScheduleSelect, flow.lineEnded());
  EXPECT_FALSE(flow.isTyping());
  flow.selectEntered();
  EXPECT_TRUE(flow.isSelect());
  // Once in select mode, late reports from the message mode must not start the change a second
  // time.
  EXPECT_EQ(Flow::Action::None, flow.lineEnded());
  EXPECT_EQ(Flow::Action::None, flow.characterMissing());
  EXPECT_TRUE(flow.swipesTurnSelector());
  // Select mode alone is not enough for swipes to turn the selector: they must also be enabled.
  flow.setSwipesEnabled(false);
  EXPECT_FALSE(flow.swipesTurnSelector());

  // A second flow still in message mode, where a missing character leads to select mode directly,
  // without a line to wait for.
  Flow missing;
  missing.enter(false, false);
  EXPECT_EQ(Flow::Action::EnterSelect, missing.characterMissing());
}

using Anim = WishChallengeAnimationFlow;

// Timed steps are passed through while the flow is in create mode. skipPressed() returns the step
// to take, and messageEntered() makes the change. After that both another skip and timers still
// pending get None, so the skipped steps cannot appear over the message.
TEST(WishChallengeAnimationFlowTest, SkippingEndsTheTimedStepsOfCreateMode) {
  Anim flow(false);
  EXPECT_EQ(Anim::Step::ShowCreatedItems, flow.timedStep(Anim::Step::ShowCreatedItems));
  EXPECT_EQ(Anim::Step::EnterMessage, flow.skipPressed());
  flow.messageEntered();
  EXPECT_EQ(Anim::Step::None, flow.skipPressed());
  for (Anim::Step step : { Anim::Step::ShowCreatedItems, Anim::Step::ShowPoints, Anim::Step::EnterMessage }) {
    EXPECT_EQ(Anim::Step::None, flow.timedStep(step));
  }
}

// The flow is told at construction whether a completion reward was reached, and this decides
// between ranking and result. A screen press during the line shows the whole text first, and the
// next press moves on.
TEST(WishChallengeAnimationFlowTest, MessageLeadsToRankingOnlyWithACompletionReward) {
  for (bool reward : { false, true }) {
    Anim flow(reward);
    flow.messageEntered();
    flow.lineStarted();
    EXPECT_EQ(Anim::Step::ShowWholeText, flow.screenPressed());
    flow.lineEnded();
    const Anim::Step next = reward ? Anim::Step::EnterRanking : Anim::Step::EnterResult;
    EXPECT_EQ(next, flow.screenPressed()) << reward;
    // Asked on the same flow right after the press, and the answer is the same, because returning
    // a step does not change the mode. The scene reports the change separately.
    EXPECT_EQ(next, flow.messageWithoutLine()) << reward;
  }
  // Checks that each report counts in its own mode: the end of the points is ignored during the
  // message, presses are ignored during the ranking, and closing the reward or skipping does
  // nothing once the result is there.
  Anim flow(true);
  flow.messageEntered();
  EXPECT_EQ(Anim::Step::None, flow.rankingPointEnded());
  flow.rankingEntered();
  EXPECT_EQ(Anim::Mode::Ranking, flow.mode());
  EXPECT_EQ(Anim::Step::None, flow.screenPressed());
  EXPECT_EQ(Anim::Step::ShowRankingReward, flow.rankingPointEnded());
  EXPECT_EQ(Anim::Step::EnterResult, flow.rankingRewardClosed());
  flow.resultEntered();
  EXPECT_EQ(Anim::Step::None, flow.rankingRewardClosed());
  EXPECT_EQ(Anim::Step::None, flow.skipPressed());
}

}  // namespace
