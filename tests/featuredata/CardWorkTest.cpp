// @file Tests of the card calculations: bond-limit steps, bond points to go, the tile status cycle, the partner id.
#include <cstring>
#include <utility>

#include "Classes/Work/CardWork.h"
#include "Classes/Work/MyUserWork.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Work::CardWork;

class CardWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<IUserCard>();
    createMasterTable<MCard>();
    createMasterTable<MCardBelovedBonus>();
    // Bond limit 100 at first, 500 at last, 80 more per step; bonuses at 50, 150 and 450.
    MCard master;
    master.cardId = 10;
    master.initialMaxCardBelovedPoint = 100;
    master.finalMaxCardBelovedPoint = 500;
    master.convergeAddMaxCardBelovedPoint = 80;
    master.cardBelovedBonusId = 7;
    insertRow(master);
    // Inserted out of order, so the next bonus has to be found by comparing values: with 20 points
    // the answer is 50, not the first row's 450.
    for (int limen : { 450, 50, 150 }) {
      MCardBelovedBonus bonus;
      bonus.cardBelovedBonusId = 7;
      bonus.cardBelovedPointLimen = limen;
      insertRow(bonus);
    }
  }

  // Builds the row in memory only. A test that looks a card up by its id has to insert it as well.
  // The id is copied with its terminator, so it must fit the row's array.
  static IUserCard card(const char* userCardId, int point, int maxPoint, int cardId = 10) {
    IUserCard row;
    row.userId = kMyUserId;
    std::strcpy(row.userCardId, userCardId);
    row.cardId = cardId;
    row.cardBelovedPoint = point;
    row.maxCardBelovedPoint = maxPoint;
    return row;
  }
};

TEST(CardWorkConvergeCount, StepsTakenWithinTheFinalMaximum) {
  struct Case {
    int initialMax, currentMax, finalMax, step, expected;
  };
  // Only whole steps count: (219 - 100) / 80 rounds down to 1. A current maximum of 900 is first
  // cut to 500, so it gives 400 / 80 = 5 and not 10. A step of zero or less gives 0 instead of a
  // division.
  const Case cases[] = {
    { 100, 100, 500, 80, 0 },  { 100, 180, 500, 80, 1 }, { 100, 219, 500, 80, 1 },
    { 100, 500, 500, 80, 5 },  { 100, 900, 500, 80, 5 },  // never past the final maximum
    { 100, 50, 500, 80, 0 },                               // below the initial maximum
    { 100, 500, 500, 0, 0 },   { 100, 500, 500, -80, 0 },  // no step
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, CardWork::calcConvergeCount(c.initialMax, c.currentMax, c.finalMax, c.step))
        << c.initialMax << " " << c.currentMax << " " << c.finalMax << " " << c.step;
  }
}

TEST_F(CardWorkTest, ConvergeCountOfACardReadsItsMasterRow) {
  EXPECT_EQ(0, CardWork::calcConvergeCount(card("1", 0, 100)));
  // Card 10's master row supplies the limits and the step: (340 - 100) / 80 = 3. The card is
  // passed directly, so it needs no row in the user table.
  EXPECT_EQ(3, CardWork::calcConvergeCount(card("1", 0, 340)));
  EXPECT_EQ(0, CardWork::calcConvergeCount(card("1", 0, 340, 99)));  // no master row
}

TEST_F(CardWorkTest, BondPointsToGoByUserCardId) {
  insertRow(card("1", 20, 100));   // bonus at 50 within reach
  insertRow(card("2", 100, 100));  // at its limit: the next bonus waits for a converge
  insertRow(card("3", 460, 500));  // at the last step, past every bonus
  insertRow(card("4", 150, 260));  // exactly on a bonus: the next one is out of reach
  struct Case {
    const char* id;
    int bonus, limitSteps, toFinal;
  };
  // Card 1 has 50 - 20 = 30 to its bonus, (500 - 100) / 80 = 5 steps left and 500 - 20 = 480 to
  // the end. Card 4 stands on 150, so its next bonus is 450, above its limit of 260, which gives
  // 0; it has (500 - 260) / 80 = 3 steps left. An unknown id gives 0 from all three calls.
  const Case cases[] = {
    { "1", 30, 5, 480 }, { "2", 0, 5, 400 }, { "3", 0, 0, 40 }, { "4", 0, 3, 350 },
    { "missing", 0, 0, 0 },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.bonus, CardWork::calcNextBelovedBonusPoint(c.id)) << c.id;
    EXPECT_EQ(c.limitSteps, CardWork::calcLimitConvergeCount(c.id)) << c.id;
    EXPECT_EQ(c.toFinal, CardWork::calcNextFinalMaxBelovedPoint(c.id)) << c.id;
  }
  // A null id is answered like an unknown card, with 0.
  EXPECT_EQ(0, CardWork::calcLimitConvergeCount(nullptr));
}

TEST(CardWorkStatusCycle, WalksTheCommonCycleAndRestartsFromAnythingElse) {
  using namespace ZelvothCommon;
  // Read as a chain, the table walks 0, 1, 2, 5, 6, 4, 3, 7 and back to 0, so each of the eight
  // values is visited once per round. The order is not numeric: 2 goes to 5, and 4 goes back to 3.
  const int expected[] = { 1, 2, 5, 7, 3, 6, 4, 0 };  // the next of 0 to 7
  for (int type = 0; type < 8; ++type) {
    EXPECT_EQ(expected[type], CardWork::getNextCommonCardThumbStatusType(static_cast<EThumbStatusType>(type))) << type;
  }
  // Values just outside the cycle, on either side, fall back to the none status instead of
  // continuing from a neighbour.
  EXPECT_EQ(kThumbStatusNone, CardWork::getNextCommonCardThumbStatusType(static_cast<EThumbStatusType>(8)));
  EXPECT_EQ(kThumbStatusNone, CardWork::getNextCommonCardThumbStatusType(static_cast<EThumbStatusType>(-1)));
}

TEST_F(CardWorkTest, PartnerIdComesFromTheCachedUserRow) {
  createMasterTable<IUser>();
  // The table exists but has no row and no user has been set yet, so the answer is an empty
  // string.
  EXPECT_EQ("", Work::MyUserWork::getPartnerUserCardId());
  IUser me;
  std::strcpy(me.partnerUserCardId, "12345");
  // The user is set in the manager and not inserted into the table, so the id below can only come
  // from the cached row.
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(me);
  EXPECT_EQ("12345", Work::MyUserWork::getPartnerUserCardId());
}

TEST(CardWorkSkillFilter, RowsStartWithAllAndKeepCardsWithAnEffectOfTheirType) {
  // An assert and not an expect, because the checks below index the rows 0 to 22 by this count.
  ASSERT_EQ(23, CardWork::getCommonSkillFilterCount());
  EXPECT_EQ(1, CardWork::getCommonSkillFilterInfo(0).displayType);
  EXPECT_STREQ("全て", CardWork::getCommonSkillFilterInfo(0).name);
  EXPECT_EQ(23, CardWork::getCommonSkillFilterInfo(22).displayType);
  EXPECT_EQ(1, CardWork::getCommonSkillFilterInfo(23).displayType);  // out of range: "全て"
  EXPECT_EQ(1, CardWork::getCommonSkillFilterInfo(-1).displayType);
  struct Case {
    int displayType, effect1, effect2;
    bool passes;
  };
  // A display type stands one above the effect type it keeps: 14 keeps a card with effect 13 in
  // either slot and refuses effect 12. Type 1 keeps a card even without effects.
  const Case cases[] = {
    { 1, 0, 0, true },    { 14, 13, 0, true }, { 14, 2, 13, true }, { 14, 12, 0, false },
    { 2, 0, 0, false },   // no effect: only "全て" keeps it
    { 99, 0, 0, true },   { 0, 5, 0, true },   // a type without a row filters nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.passes, CardWork::checkSkillEffectType(c.displayType, c.effect1, c.effect2))
        << c.displayType << " " << c.effect1 << " " << c.effect2;
  }
}

TEST_F(CardWorkTest, SkillFilterReadsTheCardsSkillAndItsRaisedEffects) {
  createMasterTable<MCardEvolution>();
  createMasterTable<MCardBattleSkill>();
  createMasterTable<MCardBattleSkillEffect>();
  MCardEvolution evolution;
  evolution.cardId = 10;
  // The evolution row is matched by card and limit break count together, so the owned card below
  // needs the same count of 1 to reach skill 300.
  evolution.limitBreakCount = 1;
  evolution.cardBattleSkillId = 300;
  insertRow(evolution);
  MCardBattleSkill skill;
  skill.cardBattleSkillId = 300;
  skill.cardBattleSkillEffect1Id = 31;
  insertRow(skill);
  // The skill itself refers to effect 31 alone, whose type 4 answers to display type 5. Effect 32,
  // of type 13, can be reached only through the owned card's raised id.
  for (const auto& [id, type] : { std::pair<int, int> { 31, 4 }, { 32, 13 } }) {
    MCardBattleSkillEffect effect;
    effect.cardBattleSkillEffectId = id;
    effect.cardBattleSkillEffectType = type;
    insertRow(effect);
  }
  IUserCard owned = card("1", 0, 100);
  owned.limitBreakCount = 1;
  EXPECT_TRUE(CardWork::checkSkillEffectType(owned, 5));
  EXPECT_FALSE(CardWork::checkSkillEffectType(owned, 14));
  owned.raiseSkillEffect2Id = 32;  // a raised second effect counts too
  EXPECT_TRUE(CardWork::checkSkillEffectType(owned, 14));
  owned.limitBreakCount = 0;  // no row at that stage: no skill
  owned.raiseSkillEffect2Id = 0;
  EXPECT_FALSE(CardWork::checkSkillEffectType(owned, 5));
  // The card has no skill at this stage, yet type 1 still keeps it because that filter asks for no
  // effect.
  EXPECT_TRUE(CardWork::checkSkillEffectType(owned, 1));
}

}  // namespace
}  // namespace userdatatest
