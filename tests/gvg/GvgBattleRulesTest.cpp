// @file The battle screen's rules: attack availability, the point count-up, the countdown, what a
// log entry plays, the scene after an attack and the double-up chance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "Classes/ccb/scene/gvg/GvgBattleRules.h"
#include "engine/base/CCLog.h"

namespace {

using namespace GvgBattleRules;

// The rows pin both ends of bpLook. Marks stop at 5, so 7 points still show 5, and -1 shows 0.
// Five or more points open both attacks, one to four only the normal one, and zero life closes
// both, at 5 points as well as at 2. The heal menu comes on in the rows without points, not in
// those without life.
TEST(GvgBattleRules, BpDecidesTheAttacksAndTheHealMenu) {
  struct Case {
    int bp;
    int life;
    int marks;
    bool healMenuOn;
    int state;
  };
  const Case cases[] {
      { 5, 10, 5, false, kAttackBoth },       { 7, 10, 5, false, kAttackBoth },
      { 4, 10, 4, false, kAttackNormalOnly }, { 1, 10, 1, false, kAttackNormalOnly },
      { 5, 0, 5, false, kAttackNone },        { 2, 0, 2, false, kAttackNone },
      { 0, 10, 0, true, kAttackNone },        { -1, 10, 0, true, kAttackNone },
  };
  for (const Case& c : cases) {
    const BpLook look = bpLook(c.bp, c.life);
    EXPECT_EQ(look.marks, c.marks) << c.bp << "/" << c.life;
    EXPECT_EQ(look.healMenuOn, c.healMenuOn) << c.bp << "/" << c.life;
    EXPECT_EQ(look.attackState, c.state) << c.bp << "/" << c.life;
  }
  EXPECT_TRUE(canSend(kFullAttack, 5));
  EXPECT_FALSE(canSend(kFullAttack, 4));
  EXPECT_TRUE(canSend(kNormalAttack, 1));
  EXPECT_FALSE(canSend(kNormalAttack, 0));
  EXPECT_FALSE(canSend(kHealLife, 0));
  // Half of the maximum is the limit: 50 of 100 passes, 51 does not. 0 of 0 would pass a bare
  // half-or-less comparison, so a zero maximum has to be refused separately.
  EXPECT_TRUE(healButtonOn(50, 100));
  EXPECT_FALSE(healButtonOn(51, 100));
  EXPECT_FALSE(healButtonOn(0, 0));
}

// Plays one whole count and returns the written values in order. A tick returns a list, not a
// single value, hence the inner loop. The two ticks beyond kSteps let a count that runs too long
// show up as extra values.
std::vector<int> runCountUp(int from, int to) {
  PointCountUp countUp;
  countUp.start(from, to);
  std::vector<int> written;
  for (int i = 0; i < PointCountUp::kSteps + 2; ++i) {
    for (int value : countUp.tick()) written.push_back(value);
  }
  EXPECT_FALSE(countUp.running());
  EXPECT_EQ(countUp.shown(), to);
  return written;
}

// The step is the difference divided by ten with the fraction dropped: 25 / 10 is 2, so ten writes
// go from 102 to 120 and an eleventh jumps to 125. Downwards, -25 / 10 is -2, which gives 123 to
// 105 and then 100.
TEST(GvgBattleRules, PointsCountInTenStepsWithTheRemainderLast) {
  EXPECT_EQ(runCountUp(100, 125), (std::vector<int> { 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 125 }));
  EXPECT_EQ(runCountUp(125, 100), (std::vector<int> { 123, 121, 119, 117, 115, 113, 111, 109, 107, 105, 100 }));
  // Under ten the value stays until the tenth step.
  std::vector<int> small(10, 100);
  // 7 / 10 is 0, so the ten writes repeat 100 and the whole difference falls on the eleventh.
  small.push_back(107);
  EXPECT_EQ(runCountUp(100, 107), small);
}

// Minutes do not wrap into hours: 6000 seconds read as 100 minutes, with three digits. A time
// already past, such as -3, reads as zero.
TEST(GvgBattleRules, CountdownNeverGoesNegative) {
  EXPECT_EQ(countdownText(125), "02:05");
  EXPECT_EQ(countdownText(59), "00:59");
  EXPECT_EQ(countdownText(0), "00:00");
  EXPECT_EQ(countdownText(-3), "00:00");
  EXPECT_EQ(countdownText(6000), "100:00");
}

// Fills the heal, attack, resonance and join blocks whatever hat is, each with its own names and
// numbers. A step that reads the wrong block for its type then shows a wrong name, card or value
// instead of passing by chance.
Work::GvgBattleHistory entry(int hat, bool own) {
  Work::GvgBattleHistory history;
  history.hat = hat;
  history.uf = own;
  history.p.cardId = 11;
  history.rh = { "healer", "healed", 30 };
  history.ah.un = "attacker";
  history.ah.eun = "target";
  history.ah.el = 40;
  history.ah.pt = 120;
  history.ah.sppt = 7;
  history.ah.c = 3;
  history.ah.ep.cardId = 22;
  history.ch.un = "resonant";
  history.ch.eun = "struck";
  history.ch.pt = 300;
  history.ch.sppt = 9;
  history.ch.c = 4;
  history.ch.ep.cardId = 33;
  history.jh.jun = "newcomer";
  return history;
}

// lastOutcome changes the acting card only for the player's own attacks: 1 gives { 5, 8 }, 2 gives
// { 5, 9 } and 0 the plain { 5, 2 }, while the enemy row stays at { 5, 2 } even with 1. Attack
// rows log ah.el negated, 40 becoming -40. In these rows awaited is 2 exactly when the other card
// plays too.
TEST(GvgBattleRules, EachEntryTypePlaysItsRow) {
  struct Case {
    int hat;
    bool own;
    int lastOutcome;
    int awaited;
    CardAction acting;
    std::string actingName;
    bool otherPlays;
    int logType;
    std::string logName;
    std::string logName2;
    int a, b, c;
  };
  using namespace GvgBattleTexts;
  const Case cases[] {
      { 1, true, 0, 1, { 5, 1 }, "healer", false, eHistoryRecovery, "healer", "healed", 30, 0, 0 },
      { 2, true, 1, 2, { 5, 8 }, "attacker", true, eHistoryAttack, "attacker", "target", -40, 120, 7 },
      { 3, true, 2, 2, { 5, 9 }, "attacker", true, eHistoryAttack, "attacker", "target", -40, 120, 7 },
      { 2, true, 0, 2, { 5, 2 }, "attacker", true, eHistoryAttack, "attacker", "target", -40, 120, 7 },
      { 3, false, 1, 2, { 5, 2 }, "attacker", true, eHistoryAttackOther, "attacker", "target", -40, 120, 7 },
      { 4, true, 0, 2, { 3, 2 }, "resonant", true, eHistoryResonance, "resonant", "", 0, 300, 9 },
      { 5, false, 0, 2, { 3, 2 }, "resonant", true, eHistoryResonanceOther, "resonant", "", 0, 300, 9 },
      { 6, false, 0, 1, { 5, 1 }, "newcomer", false, eHistoryJoined, "newcomer", "", 0, 0, 0 },
  };
  for (const Case& c : cases) {
    const ReplayStep step = replayStep(entry(c.hat, c.own), c.lastOutcome, false);
    SCOPED_TRACE(std::to_string(c.hat) + (c.own ? " own" : " enemy"));
    EXPECT_TRUE(step.shows);
    EXPECT_EQ(step.playerActs, c.own);
    EXPECT_EQ(step.actingCard.cardId, 11);
    EXPECT_EQ(step.awaited, c.awaited);
    EXPECT_EQ(step.acting, c.acting);
    EXPECT_EQ(step.actingName, c.actingName);
    EXPECT_EQ(step.otherPlays, c.otherPlays);
    EXPECT_EQ(step.logType, c.logType);
    EXPECT_EQ(step.logName, c.logName);
    EXPECT_EQ(step.logName2, c.logName2);
    EXPECT_EQ(step.logA, c.a);
    EXPECT_EQ(step.logB, c.b);
    EXPECT_EQ(step.logC, c.c);
  }
  EXPECT_EQ(replayStep(entry(1, true), 0, false).sound, std::string("se_gvg_03.mp3"));
  // An unknown type shows nothing and awaits 0 animations, so nothing is left to wait for.
  const ReplayStep unknown = replayStep(entry(9, true), 0, false);
  EXPECT_FALSE(unknown.shows);
  EXPECT_EQ(unknown.awaited, 0);
}

TEST(GvgBattleRules, AttacksStrikeTheOtherCardAndShowComboPoints) {
  Work::GvgBattleHistory attack = entry(2, true);
  attack.ah.sf = true;
  attack.ah.ebt = 3;
  // The third argument says whether fever is on. ah.sf alone does not give a burst, as the same
  // entry asked with false shows below.
  ReplayStep step = replayStep(attack, 0, true);
  EXPECT_EQ(step.other, (CardAction { 5, 10 }));
  EXPECT_EQ(step.otherCard.cardId, 22);
  EXPECT_EQ(step.otherName, "target");
  EXPECT_TRUE(step.comboPoints);
  EXPECT_EQ(step.combo, 3);
  EXPECT_TRUE(step.feverBurst);
  EXPECT_FALSE(replayStep(attack, 0, false).feverBurst);  // no fever, no burst
  // The struck card's action follows ah.ebt: 3 gave { 5, 10 } above, and 1 gives { 5, 7 }.
  attack.ah.ebt = 1;
  EXPECT_EQ(replayStep(attack, 0, true).other, (CardAction { 5, 7 }));

  const ReplayStep own = replayStep(entry(4, true), 0, false);
  EXPECT_TRUE(own.resonance);
  EXPECT_TRUE(own.teropText3);
  EXPECT_FALSE(own.enemyBelt);
  EXPECT_EQ(own.otherCard.cardId, 33);
  EXPECT_EQ(own.combo, 4);
  const ReplayStep enemy = replayStep(entry(5, false), 0, false);
  EXPECT_FALSE(enemy.teropText3);
  EXPECT_TRUE(enemy.enemyBelt);
}

// The index is the count minus one minus the entries already played: 3 - 1 - 0 is 2. It reaches -1
// when all are played, and at once for an empty list.
TEST(GvgBattleRules, TheLastEntryPlaysFirst) {
  EXPECT_EQ(replayIndex(3, 0), 2);
  EXPECT_EQ(replayIndex(3, 2), 0);
  EXPECT_EQ(replayIndex(3, 3), -1);
  EXPECT_EQ(replayIndex(0, 0), -1);
}

// The same answer is changed step by step, so the order of the lines matters. Two entries in c
// lead to the combo scene with or without gs.tui; with one entry, a nonzero gs.tui turns resonance
// into playback. The outcome numbers are the ones the row test passes as lastOutcome.
TEST(GvgBattleRules, TheSceneAfterAnAttack) {
  Work::APIGvgBattleParam answer;
  answer.c.resize(1);
  EXPECT_EQ(nextScene(answer), kSceneResonance);
  answer.gs.tui = 77;
  EXPECT_EQ(nextScene(answer), kScenePlayback);
  answer.c.resize(2);
  EXPECT_EQ(nextScene(answer), kSceneCombo);
  answer.gs.tui = 0;
  EXPECT_EQ(nextScene(answer), kSceneCombo);
  EXPECT_EQ(attackOutcome(answer), 2);
  answer.gs.w = true;
  EXPECT_EQ(attackOutcome(answer), 1);
}

Work::BoxMedal medal(int item, int count, int rate, int nextRate) {
  Work::BoxMedal box;
  box.i = item;
  box.c = count;
  box.r = rate;
  box.nr = nextRate;
  return box;
}

// Type 3 needs the finish, the win and a rare medal; type 5 is offered even when gs.w is false,
// but still needs the finish. Types 1, 2 and 4 get no offer although all conditions hold.
TEST(GvgBattleRules, DoubleUpNeedsARareMedalAFinishAndTheRightType) {
  auto rare = [](int item) { return item >= 900; };
  struct Case {
    int hat;
    bool finished;
    bool won;
    bool rareMedal;
    bool offered;
  };
  const Case cases[] {
      { 2, true, true, true, false },  // a plain attack never offers it
      { 3, true, true, true, true },   { 3, true, false, true, false }, { 3, false, true, true, false },
      { 3, true, true, false, false }, { 5, true, false, true, true },  { 5, false, false, true, false },
      { 4, true, true, true, false },  { 1, true, true, true, false },
  };
  for (const Case& c : cases) {
    Work::GvgBattleHistory first = entry(c.hat, true);
    first.ah.f = first.ch.f = c.finished;
    const std::vector<Work::BoxMedal> medals { medal(c.rareMedal ? 901 : 5, 12, 4, 1), medal(3, 1, 1, 1) };
    first.ah.bml = first.ch.bml = medals;
    Work::APIGvgBattleParam answer;
    answer.gs.w = c.won;
    EXPECT_EQ(doubleUpOffer(first, answer, rare).offered, c.offered) << c.hat << " " << c.finished << c.won;
  }
  // The last rare medal is the one offered.
  Work::GvgBattleHistory first = entry(5, true);
  first.ch.f = true;
  // A plain medal closes the list, so 902 cannot come from simply taking the last element.
  first.ch.bml = { medal(901, 12, 4, 1), medal(902, 20, 2, 1), medal(3, 9, 1, 1) };
  EXPECT_EQ(doubleUpOffer(first, {}, rare).medal.i, 902);
}

// With a next rate set, the result rate is the medal's rate, the following rate is twice that and
// the base is 12 / 4 = 3. A next rate of 0 resets the result to 1, so the base is the full 12. A
// rate of 0 zeroes all three and avoids the division.
TEST(GvgBattleRules, DoubleUpRates) {
  struct Case {
    Work::BoxMedal medal;
    int result, next, base;
  };
  const Case cases[] {
      { medal(1, 12, 4, 4), 4, 8, 3 },
      { medal(1, 12, 4, 0), 1, 2, 12 },
      { medal(1, 12, 0, 3), 0, 0, 0 },
  };
  for (const Case& c : cases) {
    DoubleUpOffer offer;
    offer.medal = c.medal;
    fillRates(offer);
    EXPECT_EQ(offer.challengeRate, c.medal.r);
    EXPECT_EQ(offer.resultRate, c.result);
    EXPECT_EQ(offer.nextRate, c.next);
    EXPECT_EQ(offer.baseCount, c.base);
  }
}

// Each row trips exactly one limit. In the last, 51 has two digits but doubles to 102; in the
// second, the rate of 0 keeps the other checks quiet while the count of 1001 fails.
TEST(GvgBattleRules, OversizedRatesAndCountsAreAsserted) {
  struct Case {
    Work::BoxMedal medal;
    const char* line;
  };
  const Case cases[] {
      { medal(1, 202, 101, 0), "Assert failed: 挑戦する倍率が3桁以上です" },
      { medal(1, 1001, 0, 0), "Assert failed: 獲得枚数が4桁以上です" },
      { medal(1, 102, 51, 1), "Assert failed: 次回倍率が3桁以上です" },
  };
  engine::LogRecorder* log = engine::LogRecorder::getInstance();
  for (const Case& c : cases) {
    // The recorder is shared, so lines from the previous row would spoil the count below.
    log->clear();
    DoubleUpOffer offer;
    offer.medal = c.medal;
    fillRates(offer);
    const std::vector<std::string> lines = log->assertions();
    // This has to be ASSERT, because lines[0] is read next and an empty list must end the test
    // first.
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
  }
}

// A tens value of -1 means no tens digit. Two digits sit 6 to either side of the given centre.
// endDelaySeconds adds one second up to 5, giving 6, while 6 falls back to 1.
TEST(GvgBattleRules, MedalDigitsAndHintAndEndDelay) {
  const MedalDigits one = medalDigits(7, 0.0f);
  EXPECT_EQ(one.ones, 7);
  EXPECT_EQ(one.tens, -1);
  const MedalDigits two = medalDigits(34, 0.0f);
  EXPECT_EQ(two.ones, 4);
  EXPECT_EQ(two.tens, 3);
  EXPECT_FLOAT_EQ(two.tensX, -6.0f);
  EXPECT_FLOAT_EQ(two.onesX, 6.0f);
  EXPECT_EQ(hintRate(0), 2);
  EXPECT_EQ(hintRate(8), 8);
  EXPECT_EQ(endDelaySeconds(0), 1);
  EXPECT_EQ(endDelaySeconds(5), 6);
  EXPECT_EQ(endDelaySeconds(6), 1);
}

}  // namespace
