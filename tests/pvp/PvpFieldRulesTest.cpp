// @file The rules of the battle field without a scene: HP and voices, status stacks and badges,
// turn-end ticks, cures, and the digits of the replay's numbers.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/pvp/PvpNumberDigits.h"
#include "Classes/ccb/parts/pvp/PvpThumbState.h"

namespace {

using State = PvpThumbState;
using namespace ZelvothCommon;

TEST(PvpThumbRules, HpChangesChooseTheirVoiceAndGauge) {
  struct Case {
    int hp;
    int delta;
    int voice;
    int hpAfter;
    bool visible;
    float scale;
  } cases[] = {
    { 80, -60, State::kVoiceBelow30, 20, true, 0.2f },  // crosses 70 % and 30 %: the lower wins
    { 80, -15, State::kVoiceBelow70, 65, true, 0.65f }, { 10, -10, State::kVoiceFainted, 0, false, 0.0f },
    { 50, 60, State::kVoiceNone, 100, true, 1.0f },  // heals clamp and never speak
    { 20, -5, State::kVoiceNone, 15, true, 0.15f },
  };
  for (const Case& c : cases) {
    // Every case has a fresh state with a maximum of 100, so no earlier voice or HP reaches the
    // next one.
    State state;
    state.setBaseHitPoint(100);
    // This first change only brings HP to the starting value, for example -20 for a start of 80.
    // Its result is dropped, and only the second change is checked.
    state.changeHp(c.hp - 100);
    const State::HpChange change = state.changeHp(c.delta);
    // A voice belongs to crossing a limit, not to being below it: 80 to 65 passes 70 % and speaks,
    // while 20 to 15 was below both limits already and stays silent.
    EXPECT_EQ(c.voice, change.voiceCategory) << c.hp << " " << c.delta;
    EXPECT_EQ(c.hpAfter, state.getHp()) << c.hp << " " << c.delta;
    // The gauge is hidden only when HP reaches 0; at 15 of 100 it is still shown with a scale of
    // 0.15.
    EXPECT_EQ(c.visible, change.gaugeVisible) << c.hp << " " << c.delta;
    EXPECT_FLOAT_EQ(c.scale, change.gaugeScale) << c.hp << " " << c.delta;
  }
}

TEST(PvpThumbRules, AZeroMaxHpCountsAsARatioOfZero) {
  // A maximum of zero must not be divided by, so the ratio is defined as 0 whatever the HP.
  EXPECT_FLOAT_EQ(0.0f, State::ratio(50, 0));
  State state;
  state.setBaseHitPoint(0);
  // A heal of 10 is clamped to the maximum, which is 0 here, so HP does not rise.
  const State::HpChange change = state.changeHp(10);
  EXPECT_EQ(0, state.getHp());
  EXPECT_FLOAT_EQ(0.0f, change.gaugeScale);
  EXPECT_EQ(State::kVoiceNone, State::voiceCategoryFor(5, -1, 0));
}

TEST(PvpThumbRules, StacksBadgesAndTurnEnds) {
  State state;
  // Poison given twice is kept as two entries with their own turns, 3 and 1; the second does not
  // replace the first.
  EXPECT_EQ(State::AddResult::kStacked, state.addStatus({ { kPvpStatusPoison, 3 } }));
  EXPECT_EQ(State::AddResult::kStacked, state.addStatus({ { kPvpStatusPoison, 1 }, { kPvpStatusCounter, 9 } }));
  EXPECT_FALSE(state.hasStatus(kPvpStatusCounter));  // only the first entry counts
  state.addStatus({ { kPvpStatusRegeneration, 2 } });

  // A badge shows how many entries of a status there are, not the turns left: two poisons give 2.
  // With 20 passed in, the two badges lie 20 apart around 0, at -10 and 10, and the flag only
  // mirrors x.
  auto badges = state.badgeLayout(false, 20);
  ASSERT_EQ(2u, badges.size());
  EXPECT_EQ(kPvpStatusPoison, badges[0].status);
  EXPECT_EQ(2, badges[0].number);
  EXPECT_FLOAT_EQ(53, badges[0].x);
  EXPECT_FLOAT_EQ(-10, badges[0].y);
  EXPECT_EQ(kPvpStatusRegeneration, badges[1].status);
  EXPECT_FLOAT_EQ(10, badges[1].y);
  EXPECT_FLOAT_EQ(-53, state.badgeLayout(true, 20)[0].x);

  // One tick lowers every entry of the status: 3 and 1 become 2 and 0, and the entry at 0 is
  // dropped. Two more ticks use up the 2, and the status goes with its last entry.
  state.tickTurnEnd(kPvpStatusPoison);
  EXPECT_EQ(std::vector<int>({ 2 }), state.turns(kPvpStatusPoison));
  state.tickTurnEnd(kPvpStatusPoison);
  state.tickTurnEnd(kPvpStatusPoison);
  EXPECT_FALSE(state.hasStatus(kPvpStatusPoison));
  // Ticking poison leaves regeneration alone, so its badge is the one that remains.
  EXPECT_EQ(1u, state.badgeLayout(false, 20).size());
}

TEST(PvpThumbRules, ParalysisReplacesItsTurnsAndIsUsedUp) {
  State state;
  // Zero turns mean that the paralysis was tried and failed, which is a valid result that stores
  // nothing. A negative count and an empty list are refused instead.
  EXPECT_EQ(State::AddResult::kParalysisFailed, state.addStatus({ { kPvpStatusParalysis, 0 } }));
  EXPECT_FALSE(state.hasStatus(kPvpStatusParalysis));
  EXPECT_EQ(State::AddResult::kRefused, state.addStatus({ { kPvpStatusParalysis, -1 } }));
  EXPECT_EQ(State::AddResult::kRefused, state.addStatus({}));
  EXPECT_EQ(State::AddResult::kParalysisSucceeded, state.addStatus({ { kPvpStatusParalysis, 3 } }));
  // A second paralysis does not stack: the 3 turns are replaced by 2, even though that is fewer.
  EXPECT_EQ(State::AddResult::kParalysisSucceeded, state.addStatus({ { kPvpStatusParalysis, 2 } }));
  EXPECT_EQ(std::vector<int>({ 2 }), state.turns(kPvpStatusParalysis));
  EXPECT_TRUE(state.badgeLayout(false, 20).empty());  // the mark, not a badge
  // With 2 turns, the first use leaves 1 and returns false; the second takes the last one, returns
  // true and removes the status.
  EXPECT_FALSE(state.useParalysisTurn());
  EXPECT_TRUE(state.useParalysisTurn());
  EXPECT_FALSE(state.hasStatus(kPvpStatusParalysis));
  EXPECT_FLOAT_EQ(-48, State::paralysisMarkX(false));
  EXPECT_FLOAT_EQ(48, State::paralysisMarkX(true));
}

TEST(PvpThumbRules, CuresClearWhatTheyCuredAndEmptyTheQueue) {
  State state;
  state.addStatus({ { kPvpStatusPoison, 2 } });
  state.addStatus({ { kPvpStatusRegeneration, 2 } });
  // The flag of each pair tells whether the cure worked. Both pairs are queued for the replay, but
  // only the poison, marked true, is cleared.
  state.setRecovered({ { kPvpStatusPoison, true }, { kPvpStatusRegeneration, false } });
  ASSERT_TRUE(state.hasRecovered());
  // Taking the queue hands over all its entries and empties it, so a cure cannot be shown twice.
  EXPECT_EQ(2u, state.takeRecovered().size());
  EXPECT_FALSE(state.hasRecovered());
  EXPECT_FALSE(state.hasStatus(kPvpStatusPoison));
  EXPECT_TRUE(state.hasStatus(kPvpStatusRegeneration));
  state.reset();
  EXPECT_FALSE(state.hasStatus(kPvpStatusRegeneration));
  // No base HP was set in this test, so 100 is the maximum that reset itself leaves behind.
  EXPECT_EQ(100, state.getMaxHp());
}

TEST(PvpNumberDigitsRules, PlacesRowsAndCountTimelines) {
  // The lowest place comes first and the sign is dropped, so index 0 is the ones digit.
  EXPECT_EQ(std::vector<int>({ 4, 3, 2, 1 }), PvpNumberDigits::digits(-1234, 8));
  EXPECT_EQ(std::vector<int>({ 0 }), PvpNumberDigits::digits(0, 8));
  // Nine digits with a limit of eight: the leading 1 is cut off and the zeros stay. The next line
  // does the same with ten digits and a limit of nine.
  EXPECT_EQ(std::vector<int>(8, 0), PvpNumberDigits::digits(100000000, 8));
  EXPECT_EQ(std::vector<int>(9, 0), PvpNumberDigits::digits(1000000000, 9));
  // The second digit moves the list by 18, each further one by 16: -53 + 2 * 16 = -21 for four
  // digits, and -21 + 4 * 16 = 43 for eight.
  EXPECT_FLOAT_EQ(-71, PvpNumberDigits::damageListX(1));
  EXPECT_FLOAT_EQ(-53, PvpNumberDigits::damageListX(2));
  EXPECT_FLOAT_EQ(-21, PvpNumberDigits::damageListX(4));
  EXPECT_FLOAT_EQ(43, PvpNumberDigits::damageListX(8));
  EXPECT_EQ("CountUp_0", PvpNumberDigits::countTimeline(5));
  // The value has nine digits, but the name stops at eight zeros, the longest timeline in the
  // fixture layout for the number.
  EXPECT_EQ("CountUp_00000000", PvpNumberDigits::countTimeline(123456789));
  EXPECT_EQ("CountDown_0000", PvpNumberDigits::countTimeline(-1234));
  EXPECT_EQ("Default Timeline", PvpNumberDigits::countTimeline(0));
}

}  // namespace
