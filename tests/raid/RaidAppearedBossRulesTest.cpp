// @file The appeared-boss list's decisions: listing by escape time, the items, the table's
// sections and rows, the countdown and the row texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/raid/RaidAppearedBossRules.h"
#include "Classes/core/ZelvothTime.h"

namespace raidtest {
namespace {

using namespace RaidAppearedBossRules;

// The moment all listing cases are measured from, read as Japan time. Escapes one second to either
// side of it probe the limit.
constexpr const char* kNowText = "2026-03-01T12:00:00";

// The names are built from the ids, so a text copied from the wrong entry shows up in the
// comparison.
Work::UserRaidBattle battleOf(int battleId, int bossId, const char* escape, bool isNew = false) {
  Work::UserRaidBattle battle;
  battle.raidBattleId = battleId;
  battle.bossId = bossId;
  battle.bossLv = 3;
  battle.remainHp = 400;
  battle.newFlg = isNew;
  std::snprintf(battle.escapeDatetime, sizeof(battle.escapeDatetime), "%s", escape);
  std::snprintf(battle.findUserName, sizeof(battle.findUserName), "finder%d", battleId);
  std::snprintf(battle.bossName, sizeof(battle.bossName), "boss%d", bossId);
  return battle;
}

// Takes the place of the master table: boss 11 at level 3 has 1000 HP, and 0 means there is no
// row.
int hpOfLevelThree(int bossId, int level) { return bossId == 11 && level == 3 ? 1000 : 0; }

TEST(RaidAppearedBossRulesTest, ListsBossesUntilThePastSecondAndDropsEscapedOnes) {
  const long now = ZelvothTime::getTimeFromAPIFormatJST(kNowText);
  Work::APIRaidBossListParam answer;
  answer.eventId = 42;
  // An escape at exactly the current second still counts as present.
  answer.battleJoin = battleOf(900, 11, kNowText);
  // One second past, an hour ahead and one second ahead: just the first is dropped, and the other
  // two keep their order.
  answer.battleReliefList = { battleOf(901, 12, "2026-03-01T11:59:59"), battleOf(902, 11, "2026-03-01T13:00:00", true),
                              battleOf(903, 13, "2026-03-01T12:00:01") };

  const BossLists lists = listsOf(answer, now, hpOfLevelThree);

  ASSERT_EQ(lists.found.size(), 1u);
  EXPECT_EQ(lists.found[0].raidBattleId, 900);
  ASSERT_EQ(lists.relief.size(), 2u);
  EXPECT_EQ(lists.relief[0].raidBattleId, 902);
  EXPECT_EQ(lists.relief[1].raidBattleId, 903);
  EXPECT_TRUE(lists.relief[0].newFlg);

  // Id 0 means no battle, so nothing is listed even with an hour to go.
  answer.battleJoin = battleOf(0, 11, "2026-03-01T13:00:00");
  EXPECT_TRUE(listsOf(answer, now, hpOfLevelThree).found.empty());
  // A real id does not help once the escape has passed; found bosses obey the same limit as relief
  // ones.
  answer.battleJoin = battleOf(904, 11, "2026-03-01T11:59:59");
  EXPECT_TRUE(listsOf(answer, now, hpOfLevelThree).found.empty());
}

TEST(RaidAppearedBossRulesTest, ItemCopiesTheEntryAndLooksUpMaximumHp) {
  // The event id 42 is passed separately because the entry lacks it; it is needed for the
  // thumbnail name.
  const TRaidBossItem item = itemOf(battleOf(900, 11, kNowText, true), 42, hpOfLevelThree);
  EXPECT_EQ(item.bossId, 11);
  EXPECT_EQ(item.bossLv, 3);
  EXPECT_EQ(item.remainHp, 400);
  EXPECT_EQ(item.maxHp, 1000);
  EXPECT_TRUE(item.newFlg);
  EXPECT_STREQ(item.findUserName, "finder900");
  EXPECT_STREQ(item.bossName, "boss11");
  EXPECT_STREQ(item.escapeDatetime, kNowText);
  EXPECT_STREQ(item.thumbnailPath, "event_42_raid_bossthumb_11.jpg");

  // No master row: maximum 0, and the HP text shows the remaining HP over 0.
  const TRaidBossItem missing = itemOf(battleOf(901, 12, kNowText), 42, hpOfLevelThree);
  EXPECT_EQ(missing.maxHp, 0);
  EXPECT_EQ(hpText(missing.remainHp, missing.maxHp, false), "400/0");
  // An empty lookup must be tolerated and count as no master row.
  EXPECT_EQ(itemOf(battleOf(901, 12, kNowText), 42, MaxHpLookup()).maxHp, 0);
}

TEST(RaidAppearedBossRulesTest, EmptySectionsKeepAPlaceholderRowEach) {
  // Each section takes at least one row. With none found the second belt is at 2 + 1 = 3, and the
  // total is 3 + 1 + 1 + 1 = 6.
  const Sections empty = sectionsOf(0, 0);
  EXPECT_EQ(empty.totalRows, 6);
  EXPECT_EQ(empty.secondBeltRow, 3);
  // Placeholders have the same kind as boss rows, so the kind alone does not prove that an entry
  // exists; the section's count has to be checked before indexing.
  const RowKind expected[] = { kRowHeader, kRowFirstBelt, kRowFound, kRowSecondBelt, kRowRelief, kRowBottomBar };
  const float heights[] = { 75, 20, 130, 20, 130, 50 };
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(rowKindOf(empty, row), expected[row]) << row;
    EXPECT_FLOAT_EQ(rowHeightOf(empty, row), heights[row]) << row;
  }
}

TEST(RaidAppearedBossRulesTest, RowsOfFilledSectionsMapToTheirArrays) {
  // One found boss leaves the second belt at 3, the same as none. Three relief rows then fill 4 to
  // 6 and the bar takes 7, giving 8 rows.
  const Sections sections = sectionsOf(1, 3);
  EXPECT_EQ(sections.secondBeltRow, 3);
  EXPECT_EQ(sections.totalRows, 8);
  struct Case {
    int row;
    RowKind kind;
    int index;
  };
  const Case cases[] = { { 2, kRowFound, 0 }, { 4, kRowRelief, 0 }, { 5, kRowRelief, 1 }, { 6, kRowRelief, 2 } };
  for (const Case& c : cases) {
    EXPECT_EQ(rowKindOf(sections, c.row), c.kind) << c.row;
    // Found rows start at 2 whatever the counts, so the row is enough there. Relief rows start
    // after the second belt and need the sections: row 6 gives 6 - 3 - 1 = 2.
    const int index = c.kind == kRowFound ? foundIndexOf(c.row) : reliefIndexOf(sections, c.row);
    EXPECT_EQ(index, c.index) << c.row;
  }
  EXPECT_EQ(rowKindOf(sections, 7), kRowBottomBar);
  EXPECT_FLOAT_EQ(rowHeightOf(sections, 6), 130.0f);
}

TEST(RaidAppearedBossRulesTest, CountdownTextsAndEnd) {
  struct Case {
    double seconds;
    const char* text;
    bool ends;
  };
  // Fractions round up, so 0.25 still shows one second and has not ended; text and end reach zero
  // together. Negative times show as zero. 90061 is 25 hours, 1 minute and 1 second, as hours do
  // not turn into days.
  const Case cases[] = {
    { 3600, "あと:01:00:00", false }, { 3599, "あと:     59:59", false }, { 0, "あと:     00:00", true },
    { -5, "あと:     00:00", true },   { 90061, "あと:25:01:01", false }, { 0.25, "あと:     00:01", false },
    { 61, "あと:     01:01", false },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(restTimeText(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(countdownEnds(c.seconds), c.ends) << c.seconds;
  }
}

TEST(RaidAppearedBossRulesTest, ButtonAndRowTextsOfBothLists) {
  EXPECT_EQ(reliefButtonType(true), kButtonTypeNewRelief);
  EXPECT_EQ(reliefButtonType(false), kButtonTypeRelief);
  struct Case {
    int type;
    bool reverse;
    const char* text;
  };
  // The unknown kind 3 gives an empty text, which a row can take as a sign to leave its label
  // alone.
  const Case cases[] = { { 0, false, "討伐する" }, { 0, true, "お助けする" }, { 1, false, "参戦する" },
                         { 1, true, "参加する" }, { 2, false, "参戦する" },   { 2, true, "参加する" },
                         { 3, false, "" } };
  for (const Case& c : cases) {
    EXPECT_EQ(launchText(c.type, c.reverse), c.text) << c.type << c.reverse;
  }
  EXPECT_EQ(finderText("Aki", false), "発見者：Aki");
  EXPECT_EQ(finderText("Aki", true), "初お助け：Aki");
  EXPECT_EQ(hpText(300, 1000, false), "300/1000");
  EXPECT_EQ(hpText(300, 1000, true), "700/1000");
  // The gauge follows the same rule as the text, so bar and numbers agree: 300 remaining, or 1000
  // - 300 = 700 done in the rescue list.
  EXPECT_EQ(gaugeValue(300, 1000, false), 300);
  EXPECT_EQ(gaugeValue(300, 1000, true), 700);
}

}  // namespace
}  // namespace raidtest
