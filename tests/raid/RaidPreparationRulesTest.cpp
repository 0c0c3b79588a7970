// @file The rules of the raid preparation screen: what a visit shows, the titles, the attack
// checks, the recovery picks, the relief buttons, the sent card ids and the formation menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/raid/preparation_result/RaidPreparationRules.h"

namespace raidtest {
namespace {

namespace R = RaidPreparationRules;

// These tests call the rule functions in the R namespace with plain values, so they need no scene
// or running event. Most go through a table of cases, and a trace names the failing row. The four
// rows here are all the combinations of the two flags, so any change to visitLayout's outcome must
// change a row.
TEST(RaidPreparationRulesTest, TheVisitShowsRankingReliefAndSlotsByRole) {
  struct Case {
    bool finder;
    bool first;
    bool ranking;
    bool relief;
    bool firstAttackOnly;
  };
  const Case cases[] = {
    { false, true, true, false, true },    // a supporter's first visit
    { true, true, false, false, false },   // the finder before the first attack
    { true, false, true, true, false },    // the finder after it
    { false, false, true, false, false },  // a supporter after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.finder) + "/" + std::to_string(c.first));
    const R::VisitLayout layout = R::visitLayout(c.finder, c.first);
    EXPECT_EQ(c.ranking, layout.ranking);
    EXPECT_EQ(c.relief, layout.relief);
    EXPECT_EQ(c.firstAttackOnly, layout.firstAttackOnly);
  }
  // The first argument is the finder flag, and false adds the ・救援中 ending. The second swaps the
  // base title for the rescue event's wording.
  EXPECT_STREQ("レイドボス戦闘準備", R::headerTitle(true, false));
  EXPECT_STREQ("レイドボス戦闘準備・救援中", R::headerTitle(false, false));
  EXPECT_STREQ("お助け準備", R::headerTitle(true, true));
  EXPECT_STREQ("お助け準備・救援中", R::headerTitle(false, true));
}

TEST(RaidPreparationRulesTest, AttacksNeedOnePointFivePointsOrNone) {
  struct Case {
    Work::eRaidAttackType type;
    int points;
    bool sends;
  };
  // Each paid attack is tried at its exact cost and one point below it, 1 and 0, then 5 and 4. The
  // first attack passes with no points at all.
  const Case cases[] = {
    { Work::kRaidAttackNormal, 1, true },      { Work::kRaidAttackNormal, 0, false },
    { Work::kRaidAttackSuicide, 5, true },     { Work::kRaidAttackSuicide, 4, false },
    { Work::kRaidAttackFirstTimes, 0, true },
  };
  for (const Case& c : cases) EXPECT_EQ(c.sends, R::hasPointsFor(c.type, c.points)) << c.type << "/" << c.points;
  EXPECT_EQ(Work::kRaidAttackNormal, R::attackOf(R::kPendingNormal));
  EXPECT_EQ(Work::kRaidAttackSuicide, R::attackOf(R::kPendingFull));
  EXPECT_EQ(Work::kRaidAttackNone, R::attackOf(R::kPendingNone));
  // These costs must agree with the limits hasPointsFor uses above, or a recovery pick would aim
  // at the wrong total.
  EXPECT_EQ(1, R::pointsNeeded(R::kPendingNormal));
  EXPECT_EQ(5, R::pointsNeeded(R::kPendingFull));
}

TEST(RaidPreparationRulesTest, AFullAttacksPickEnablesUseOnlyWhenItReachesFivePoints) {
  struct Case {
    int itemId;
    int count;
    bool enabled;
  };
  // Two raid points: 2 one-point items fall short, 3 reach five, any full recovery does.
  const Case cases[] = { { 7, 2, false }, { 7, 3, true }, { 6, 1, true } };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.itemId) + " x" + std::to_string(c.count));
    // The last three arguments are the picked count, the raid points already held and the rescue
    // wording. With 2 points held, two of item 7 give 4 and three give 5.
    const R::PickResult pick = R::pickResult(R::kPendingFull, c.itemId, c.count, 2, false);
    // This holds for the short pick too: the button is told to switch off instead of keeping the
    // state an earlier pick gave it.
    EXPECT_TRUE(pick.changeEnabled);
    EXPECT_EQ(c.enabled, pick.enabled);
    EXPECT_EQ(c.enabled, pick.changeTitle);
    EXPECT_EQ(c.enabled, pick.changeAttack);
    // The title and the attack are read only when their change flags are set, so a short pick
    // promises nothing about them.
    if (c.enabled) {
      EXPECT_STREQ("全回復して\n６倍攻撃", pick.title);
      EXPECT_EQ(R::kPendingFull, pick.attackAfterUse);
    }
  }
  EXPECT_STREQ("全回復して\n全力お助け", R::pickResult(R::kPendingFull, 6, 1, 0, true).title);
}

TEST(RaidPreparationRulesTest, ANormalAttacksPickRetitlesAndAClearedPickGoesBackToUse) {
  const R::PickResult normal = R::pickResult(R::kPendingNormal, 7, 1, 0, false);
  EXPECT_STREQ("回復して\n通常攻撃", normal.title);
  EXPECT_TRUE(normal.changeAttack);
  EXPECT_EQ(R::kPendingNormal, normal.attackAfterUse);
  // Unlike the full attack, a normal attack's pick leaves the button's enabled state alone.
  EXPECT_FALSE(normal.changeEnabled);
  EXPECT_STREQ("回復して\nお助け", R::pickResult(R::kPendingNormal, 7, 1, 0, true).title);

  // Item 0 with count 0 is the cleared pick. Only the title is put back; the enabled state and the
  // attack stay as they were.
  const R::PickResult cleared = R::pickResult(R::kPendingFull, 0, 0, 2, false);
  EXPECT_TRUE(cleared.changeTitle);
  EXPECT_STREQ("使用する", cleared.title);
  EXPECT_FALSE(cleared.changeEnabled);
  EXPECT_FALSE(cleared.changeAttack);

  // With no attack pending, even a usable item changes nothing.
  const R::PickResult none = R::pickResult(R::kPendingNone, 7, 1, 0, false);
  EXPECT_FALSE(none.changeTitle || none.changeEnabled || none.changeAttack);
}

TEST(RaidPreparationRulesTest, ExpiringStockDecidesAloneWhenThereIsAny) {
  const R::RecoveryStock expiring = R::recoveryStock(1, 0);
  EXPECT_TRUE(expiring.hasExpiring);
  EXPECT_EQ(1, expiring.total);
  // The two stocks are not added: 2 expiring and 9 owned give 2, not 11.
  EXPECT_EQ(2, R::recoveryStock(2, 9).total);
  const R::RecoveryStock owned = R::recoveryStock(0, 3);
  EXPECT_FALSE(owned.hasExpiring);
  EXPECT_EQ(3, owned.total);
  EXPECT_EQ(0, R::recoveryStock(0, 0).total);
}

TEST(RaidPreparationRulesTest, ReliefButtonsFollowBothFlags) {
  struct Case {
    bool circle;
    bool possible;
    bool guild;
    bool confirm;
    const char* message;
  };
  // The guild flag matters only for a circle request: the first row confirms without it. The last
  // row shows that the sending limit stops a circle request even when members could receive it.
  const Case cases[] = {
    { false, true, false, true, "全体に救援要請を送りますか？" },
    { false, false, true, false, "救援依頼の送信可能上限数\nに達しています。" },
    { true, true, true, true, "サークルに救援要請を送りますか？" },
    { true, true, false, false, "現在、援助依頼を送信できる\nサークルメンバーがいません。" },
    { true, false, true, false, "救援依頼の送信可能上限数\nに達しています。" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const R::ReliefPress press = R::reliefPress(c.circle, c.possible, c.guild);
    EXPECT_EQ(c.confirm, press.confirm);
    EXPECT_STREQ(c.message, press.message);
    // The type and the sent message are filled in even when the press is refused.
    EXPECT_EQ(c.circle ? Work::kRaidRelieGuild : Work::kRaidRelieAll, press.type);
    EXPECT_STREQ(c.circle ? "サークルに救援要請を送りました。" : "全体に救援要請を送りました。", press.sentMessage);
  }
  // The left image follows the first flag alone, while the right one is blue only when both are
  // true.
  EXPECT_STREQ("image/ui_common_btn_long_blue.png", R::reliefLeftImage(true, false));
  EXPECT_STREQ("image/ui_common_btn_long_desable.png", R::reliefRightImage(true, false));
  EXPECT_STREQ("image/ui_common_btn_long_blue.png", R::reliefRightImage(true, true));
  EXPECT_STREQ("image/ui_common_btn_long_desable.png", R::reliefLeftImage(false, true));
}

TEST(RaidPreparationRulesTest, EmptyUserCardIdsAreLeftOutInPartyOrder) {
  // cards[1] is never given an id, so it is the gap that must be dropped.
  std::vector<IUserCard> cards(4);
  std::snprintf(cards[0].userCardId, sizeof cards[0].userCardId, "%s", "31");
  std::snprintf(cards[2].userCardId, sizeof cards[2].userCardId, "%s", "17");
  std::snprintf(cards[3].userCardId, sizeof cards[3].userCardId, "%s", "5");
  // The ids keep their slot order and are not sorted: 31, 17, 5.
  EXPECT_EQ((std::vector<std::string> { "31", "17", "5" }), R::userCardIds(cards));
  EXPECT_TRUE(R::userCardIds(std::vector<IUserCard>(3)).empty());
}

TEST(RaidPreparationRulesTest, RefusalsPointsAndTheFormationMenu) {
  EXPECT_TRUE(R::offersEventTop(24005));
  EXPECT_TRUE(R::offersEventTop(24006));
  EXPECT_FALSE(R::offersEventTop(24007));
  Work::APIRaidBossExecuteParam battle;
  battle.subjugationPoint = 1200;
  battle.getSubjugationPoint = 300;
  // The total already includes this battle's gain, so the points before it are 1200 - 300 = 900.
  EXPECT_EQ(900, R::pointsBefore(battle));

  // Picker rows and sort types are not the same numbers: row 2 is type 3 and row 3 is type 4, with
  // type 2 skipped.
  EXPECT_EQ((std::vector<int> { 0, 1, 3, 4 }),
            (std::vector<int> { R::sortType(0), R::sortType(1), R::sortType(2), R::sortType(3) }));
  // Without the rescue flag the attribute is ignored. With it, rows 1 to 3 get the attribute's
  // ending, but the menu row 0 stays plain.
  EXPECT_EQ("攻撃重視", R::sortText(2, false, 1));
  EXPECT_EQ("編成メニュー", R::sortText(0, true, 1));
  EXPECT_EQ("おすすめ(ﾛｰｽﾞ優先)", R::sortText(1, true, 1));
  EXPECT_EQ("攻撃重視(ﾘﾘｨ優先)", R::sortText(2, true, 2));
  EXPECT_EQ("防御重視(ｻﾝﾌﾗﾜｰ優先)", R::sortText(3, true, 3));
}

}  // namespace
}  // namespace raidtest
