// @file The boss fight's replay without a scene: steps, sums, stages, skip totals, badges and effect kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/scene/raid/RaidBossReplay.h"
#include "tests/raid/RaidBossReplayFixtures.h"

namespace raidtest {
namespace {

using Step = RaidBossReplay::Step;
using Outcome = RaidBossReplay::Outcome;

// A plain raid replay with cards "1" to "5" in slots 0 to 4. Its bossHpMax stands for the level
// row's maximum and may differ from the HP the fight starts with.
RaidBossReplay started(const Work::APIRaidBossExecuteParam& record, unsigned int bossHpMax = 1000) {
  RaidBossReplay replay;
  replay.start(record, deckOf(5), bossHpMax);
  return replay;
}

// With no turn to show, the first step is already the end, and the outcome is taken from the
// record's win flag.
TEST(RaidBossReplayTest, EmptyTurnListEndsAtOnce) {
  RaidBossReplay replay = started(fight(500, 500, 100, {}, false));
  EXPECT_EQ(replay.turnExec(), Step::kEnd);
  EXPECT_FALSE(replay.endWin());
}

TEST(RaidBossReplayTest, WalksActionsDetailsAndTurnEndsInOrder) {
  RaidBossReplay replay = started(fight(1000, 600, 100, {
      turn({ act("1", { hit(-100), hit(-50) }), bossAct("2", -30) }, { turnEnd(4, -40), turnEnd(5, 20), turnEnd(5, 5) }),
      turn({ act("3", { hit(-10) }) }),
  }));
  // turnExec gives the first thing to show; after that nextDetail moves on. Hits on the boss do
  // not change its HP by themselves: the caller applies the current value at the moment it wants
  // to show it.
  EXPECT_EQ(replay.turnExec(), Step::kPlayerHit);
  replay.applyBossValue(replay.currentDetailValue());
  EXPECT_EQ(replay.bossHp(), 900u);
  // Two details without a support skill: the second is a skill's follow-up.
  EXPECT_EQ(replay.nextDetail(), Step::kSkillFollowUp);
  replay.applyBossValue(replay.currentDetailValue());
  EXPECT_EQ(replay.bossHp(), 850u);
  EXPECT_EQ(replay.nextDetail(), Step::kBossHit);
  // Slots count from 0, so card "2" is index 1.
  EXPECT_EQ(replay.targetCardIndex(), 1);
  // The boss's hit is taken off the deck by the step itself, 100 - 30 = 70, with no call from the
  // caller.
  EXPECT_EQ(replay.deckHp(), 70u);
  // The boss's action was the turn's last: its end statuses follow.
  ASSERT_TRUE(replay.inTurnEnd());
  EXPECT_EQ(replay.turnEndStep(), Step::kTurnEndDamage);
  EXPECT_EQ(replay.turnEndValue(), -40);
  // One step per status, with its entries added up: 20 + 5 = 25.
  EXPECT_EQ(replay.turnEndStep(), Step::kTurnEndRecovery);
  EXPECT_EQ(replay.turnEndValue(), 25);
  // When no status is left, the same call enters the next turn and returns its first action's
  // step.
  EXPECT_EQ(replay.turnEndStep(), Step::kPlayerHit);
  EXPECT_EQ(replay.turnIndex(), 1);
  EXPECT_FALSE(replay.inTurnEnd());
  // The first hits of cards "1" and "3" count; the follow-up detail and the boss's hit do not.
  EXPECT_EQ(replay.attackCount(), 2);
  EXPECT_EQ(replay.nextDetail(), Step::kEnd);
}

TEST(RaidBossReplayTest, SumsStopAtZeroAndAtTheMaximum) {
  RaidBossReplay replay = started(fight(100, 0, 50, { turn({ bossAct("1", -80) }) }));
  // The HP is unsigned, so 100 - 250 has to be held at 0 before it can wrap to a huge number.
  replay.applyBossValue(-250);
  EXPECT_EQ(replay.bossHp(), 0u);
  replay.applyBossValue(-1);
  EXPECT_EQ(replay.bossHp(), 0u);
  EXPECT_EQ(replay.turnExec(), Step::kBossHit);
  EXPECT_EQ(replay.deckHp(), 0u);
  replay.recoverDeck(30);
  EXPECT_EQ(replay.deckHp(), 30u);
  // The upper limit is the record's userDeckMaxHp of 50.
  replay.recoverDeck(1000);
  EXPECT_EQ(replay.deckHp(), 50u);
}

TEST(RaidBossReplayTest, EndCheckWaitsForTheTurnsAndLosesOnAnEmptyDeck) {
  RaidBossReplay replay = started(fight(100, 0, 50, { turn({ act("1", { hit(-100) }), act("1", { hit(-100) }) }) }));
  ASSERT_EQ(replay.turnExec(), Step::kPlayerHit);
  replay.applyBossValue(-100);
  // The boss is down but an action remains: the overkill goes on.
  EXPECT_EQ(replay.checkEnd(), Outcome::kGoOn);

  // The deck falls from 50 by 60 to 0. That loses at once, even though a player action remains and
  // the record's win flag is true.
  RaidBossReplay beaten = started(fight(100, 100, 50, { turn({ bossAct("1", -60), act("1", { hit(-1) }) }) }, true));
  ASSERT_EQ(beaten.turnExec(), Step::kBossHit);
  EXPECT_EQ(beaten.checkEnd(), Outcome::kLose);
}

TEST(RaidBossReplayTest, UnknownCardHasNoSlot) {
  RaidBossReplay replay = started(fight(100, 0, 50, { turn({ bossAct("999", -5) }) }));
  EXPECT_EQ(replay.slotOf("3"), 2);
  EXPECT_EQ(replay.slotOf("999"), RaidBossReplay::kNoSlot);
  EXPECT_EQ(replay.turnExec(), Step::kBossHit);
  EXPECT_EQ(replay.targetCardIndex(), RaidBossReplay::kNoSlot);
  // A target outside the deck still costs the deck its HP, 50 - 5 = 45; there is just no slot to
  // show it on, so callers must check for kNoSlot before indexing.
  EXPECT_EQ(replay.deckHp(), 45u);
}

// A maximum of 0 stands for the missing row. The starting HP takes its place, and if that is 0 too
// the maximum becomes 1, so it can be divided by. A given maximum is kept even when the fight
// starts below it.
TEST(RaidBossReplayTest, MissingLevelRowUsesTheStartingHp) {
  EXPECT_EQ(started(fight(800, 0, 1, {}), 0).bossHpMax(), 800u);
  EXPECT_EQ(started(fight(0, 0, 1, {}), 0).bossHpMax(), 1u);
  EXPECT_EQ(started(fight(800, 0, 1, {}), 2000).bossHpMax(), 2000u);
}

TEST(RaidBossReplayTest, TurnEndStatusWithoutEffectMovesOn) {
  // Status 2 has a sum but nothing to show; status 3 sums to zero.
  RaidBossReplay replay = started(fight(100, 90, 50, {
      turn({ act("1", { hit(-10) }) }, { turnEnd(2, 7), turnEnd(3, 4), turnEnd(3, -4) }),
      turn({ act("2", { hit(-1) }) }),
  }));
  ASSERT_EQ(replay.turnExec(), Step::kPlayerHit);
  // The step passes over both statuses and lands on card "2" in the next turn, so the caller never
  // gets a turn end with nothing to show.
  EXPECT_EQ(replay.nextDetail(), Step::kPlayerHit);
  EXPECT_EQ(replay.turnIndex(), 1);
}

TEST(RaidBossReplayTest, BreakStagesPassOnceInSinglePrecision) {
  struct Case {
    unsigned int max;
    int damage;
    std::vector<int> passed;
  };
  // A stage is passed when the HP reaches its share, not just when it falls below: 700 of 1000
  // passes 70, 701 does not. The maximum of 10 checks the same edge with small numbers, 7 of 10.
  const Case cases[] = {
    { 1000, -300, { 70 } },  // exactly 70 %
    { 1000, -299, {} },
    { 1000, -750, { 70, 50, 30 } },  // one hit from above 70 % to below 30 %
    { 1000, -500, { 70, 50 } },
    { 10, -3, { 70 } },
  };
  for (const Case& c : cases) {
    RaidBossReplay replay = started(fight(static_cast<int>(c.max), 0, 1, {}), c.max);
    replay.applyBossValue(c.damage);
    EXPECT_EQ(replay.passBreakStages(), c.passed) << c.max << " " << c.damage;
    // A stage is reported once; asking again without new damage gives nothing.
    EXPECT_TRUE(replay.passBreakStages().empty());
  }
  RaidBossReplay replay = started(fight(1000, 0, 1, {}), 1000);
  // 600 left passes 70 alone. The next 500 leave 100, which passes 50 and 30 in one call but does
  // not report 70 again.
  replay.applyBossValue(-400);
  EXPECT_EQ(replay.passBreakStages(), std::vector<int>({ 70 }));
  replay.applyBossValue(-500);
  EXPECT_EQ(replay.passBreakStages(), std::vector<int>({ 50, 30 }));
  EXPECT_EQ(replay.breakStage(), 30);
}

TEST(RaidBossReplayTest, SkipTotals) {
  Work::APIRaidBossExecuteParam record = fight(1000, 420, 100, {
      turn({ act("1", { hit(-50), hit(30, "2") }), bossAct("1", -40), act("2", { hit(-9) }, false, true) },
           { turnEnd(5, -15), turnEnd(5, 10), turnEnd(4, -99) }),
      turn({ bossAct("3", -200) }),
  }, true);
  RaidBossReplay replay = started(record);
  replay.skipToLast();
  // 100 + 30 (a player detail on a card) - 40 + 15 + 10 (absolute recoveries) - 200, never below 0.
  EXPECT_EQ(replay.deckHp(), 0u);
  // Taken from the record's remainHp; the hits in the turns add up to just 59 and would have left
  // 941.
  EXPECT_EQ(replay.bossHp(), 420u);
  // Card "1" counts, while the support action of card "2" and the boss's actions do not.
  EXPECT_EQ(replay.attackCount(), 1);

  // Without the last turn the sum stays above zero and can be checked exactly: 100 + 30 - 40 + 15
  // + 10 = 115. It also exceeds the deck's maximum of 100, so the skip does not cap it there.
  record.raidBossBattleTurnList.pop_back();
  RaidBossReplay kept = started(record);
  kept.skipToLast();
  EXPECT_EQ(kept.deckHp(), 115u);
}

TEST(RaidBossReplayTest, SkillSupportAndFollowUpSteps) {
  // A skill action of three details: the plate, its second detail without a plate, then a plain hit.
  RaidBossReplay skill = started(fight(1000, 0, 100, {
      turn({ act("1", { hit(-10, "", 5), hit(-10, "", 5), hit(-10) }, true) }),
  }));
  EXPECT_EQ(skill.turnExec(), Step::kSkillPlate);
  // The plate counts as an attack. The follow-up after it does not, but the third detail, which
  // has no effect id, is a plain hit and counts again.
  EXPECT_EQ(skill.attackCount(), 1);
  EXPECT_EQ(skill.nextDetail(), Step::kSkillFollowUp);
  EXPECT_EQ(skill.nextDetail(), Step::kPlayerHit);
  EXPECT_EQ(skill.attackCount(), 2);

  // A support skill on its first detail shows the plate and leaves the count.
  RaidBossReplay support = started(fight(1000, 0, 100, { turn({ act("1", { hit(-10, "", 8) }, false, true) }) }));
  EXPECT_EQ(support.turnExec(), Step::kSupportPlate);
  EXPECT_EQ(support.attackCount(), 0);

  // A skill with a support skill in two details: the plate, then the support plate.
  RaidBossReplay both = started(fight(1000, 0, 100, { turn({ act("1", { hit(-10, "", 5), hit(0, "", 9) }, true, true) }) }));
  EXPECT_EQ(both.turnExec(), Step::kSkillPlate);
  // Compare the first replay: there a second detail with an effect is a follow-up, here the
  // action's support flag turns it into a support plate.
  EXPECT_EQ(both.nextDetail(), Step::kSupportPlate);
}

TEST(RaidBossReplayTest, EffectOfEachSkillType) {
  using Effect = RaidBossReplay::Effect;
  struct Case {
    int type;
    Effect plain;
    // The support flag matters just for types without an effect of their own, which then fall back
    // to the damage effect.
    Effect withSupport;
  };
  const Case cases[] = {
    { 7, Effect::kSkillDamage, Effect::kSkillDamage }, { 14, Effect::kSkillDamage, Effect::kSkillDamage },
    { 9, Effect::kRecovery, Effect::kRecovery },       { 17, Effect::kRecovery, Effect::kRecovery },
    { 1, Effect::kBuff, Effect::kBuff },               { 6, Effect::kBuff, Effect::kBuff },
    { 0, Effect::kNone, Effect::kSkillDamage },        { 12, Effect::kNone, Effect::kSkillDamage },
    { 13, Effect::kNone, Effect::kSkillDamage },       { 18, Effect::kNone, Effect::kSkillDamage },
  };
  // The kinds are not one unbroken range each: 12 and 13 have no effect although 7 and 14 on
  // either side of them do damage.
  for (const Case& c : cases) {
    EXPECT_EQ(RaidBossReplay::effectOf(c.type, false), c.plain) << c.type;
    EXPECT_EQ(RaidBossReplay::effectOf(c.type, true), c.withSupport) << c.type;
  }
}

TEST(RaidBossReplayTest, BadgesInOrderAndDenominator) {
  Work::APIRaidBossExecuteParam record;
  record.fullAttackFlg = true;
  EXPECT_EQ(RaidBossReplay::bonusBadges(record), std::vector<std::string>({ "CCBPartsRaidBossMojiSixTime" }));
  record.feverTimeFlg = true;
  // The two flags and the four bonus types give one badge each, six in all. Their order is fixed
  // and not that of the cards: MINIVOTH is on the first card, yet its badge comes last.
  record.raidBossBattleDeck.mainRaidBossBattleCardList = { frontCard("1", { "MINIVOTH", "SUB_CARD" }),
                                                           frontCard("2", { "KIZUNA_BURST", "SPECIAL_CARD" }) };
  EXPECT_EQ(RaidBossReplay::bonusBadges(record),
            std::vector<std::string>({ "CCBPartsRaidBossMojiSixTime", "CCBPartsRaidBossMojiKizuna",
                                       "CCBPartsRaidBossMojiTokkouBonus", "CCBPartsRaidBossMojiKouretsu",
                                       "CCBPartsRaidBossMojiToubatsu", "CCBPartsRaidBossMinivoth" }));
  // The type has to match as a whole; "KIZUNA" is merely the start of "KIZUNA_BURST".
  EXPECT_FALSE(RaidBossReplay::isEnableBonus(record, "KIZUNA"));

  EXPECT_EQ(RaidBossReplay::attackCountDenominator(nullptr, 5), 10);
  // The two arguments multiply, 3 * 4 = 12; the call above shows that a null text is accepted.
  EXPECT_EQ(RaidBossReplay::attackCountDenominator("3", 4), 12);
  EXPECT_EQ(RaidBossReplay::hpLabel(5, 1000), "5/1000");
}

}  // namespace
}  // namespace raidtest

namespace raidtest {
namespace {

using Icons = RaidBossReplay::RescueIcons;

// Like started, but as a rescue. The flag is set before start, which therefore must not reset it.
RaidBossReplay rescue(const Work::APIRaidBossExecuteParam& record, unsigned int bossHpMax = 1000) {
  RaidBossReplay replay;
  replay.setRescue(true);
  replay.start(record, deckOf(5), bossHpMax);
  return replay;
}

TEST(RaidBossReplayRescueTest, ATurnEndDamageSumAlwaysLowersTheBoss) {
  struct Case {
    std::vector<Work::TurnEndAction> ends;
    int value;
  };
  // A rescue turns a positive damage sum negative, 200 + 100 into -300, and leaves a negative one
  // as it is.
  const Case cases[] = {
    { { turnEnd(4, 200), turnEnd(4, 100) }, -300 },
    { { turnEnd(4, -120) }, -120 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    RaidBossReplay replay = rescue(fight(1000, 700, 100, { turn({ act("1", { hit(-1) }) }, c.ends) }));
    ASSERT_EQ(replay.turnExec(), Step::kPlayerHit);
    // The hit's own -1 is never applied here, so the boss's HP below reflects the turn-end sum
    // alone.
    EXPECT_EQ(replay.nextDetail(), Step::kTurnEndDamage);
    EXPECT_EQ(replay.turnEndValue(), c.value);
    replay.applyBossValue(replay.turnEndValue());
    EXPECT_EQ(replay.bossHp(), static_cast<unsigned int>(1000 + c.value));
    // The gauge is the HP already taken away: 1000 - 700 = 300 in the first case.
    EXPECT_EQ(replay.rescueGauge(), static_cast<unsigned int>(-c.value));
  }
  // The plain raid applies the sum as it is.
  RaidBossReplay plain = started(fight(1000, 700, 100, { turn({ act("1", { hit(-1) }) }, { turnEnd(4, 300) }) }));
  plain.turnExec();
  plain.nextDetail();
  EXPECT_EQ(plain.turnEndValue(), 300);
}

TEST(RaidBossReplayRescueTest, TheSkipTotalLeavesTheTurnEndRecoveriesOut) {
  const Work::APIRaidBossExecuteParam record = fight(1000, 420, 100, {
      turn({ act("1", { hit(-50), hit(30, "2") }), bossAct("1", -40) }, { turnEnd(5, -15), turnEnd(5, 10) }),
  });
  RaidBossReplay replay = rescue(record);
  replay.skipToLast();
  // 100 + 30 - 40; the 25 of turn-end recovery is not added.
  EXPECT_EQ(replay.deckHp(), 90u);
  EXPECT_EQ(replay.bossHp(), 420u);
  // The gauge follows the HP set by the skip, 1000 - 420 = 580.
  EXPECT_EQ(replay.rescueGauge(), 580u);
  EXPECT_TRUE(replay.isRescue()) << "kept across start";
}

TEST(RaidBossReplayRescueTest, IconsFollowTheProgressAndAreNeverSwitchedBack) {
  struct Case {
    unsigned int hp;
    Icons shown;
    Icons expected;
  };
  // Here p is the share of HP taken away, (1000 - hp) / 1000. In the last case p is 0.1, which
  // would light no icon by itself, yet the two already shown stay on.
  const Case cases[] = {
    { 1000, {}, {} },
    { 560, {}, {} },                                  // p = 0.44
    { 500, {}, { true, false, false } },              // p = 0.5: the bottom icon
    { 350, {}, { true, true, false } },               // p = 0.65
    { 230, {}, { true, true, false } },               // p = 0.77: short of the top
    { 220, {}, { true, true, true } },                // p = 0.78
    { 0, {}, { true, true, true } },                  // rescued
    { 900, { true, true, false }, { true, true, false } },  // the boss healed: nothing goes off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    // The icons already shown go in along with the HP, since the result is never less than what
    // was lit before.
    const Icons icons = RaidBossReplay::updateIcons(c.shown, 1000, c.hp);
    EXPECT_EQ(c.expected, icons);
  }
}

}  // namespace
}  // namespace raidtest
