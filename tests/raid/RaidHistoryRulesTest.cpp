// @file The raid history popups' texts and choices for the raid and the rescue raid.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/raid/RaidHistoryRules.h"

namespace raidtest {
namespace {

using namespace RaidHistoryRules;

// Compares plain functions that take a rescue flag with literal texts, row type numbers and icon
// file names. No fixture is needed, as nothing is stored between calls, and the two raids are two
// rows of one table, so a swapped raid or a swapped popup shows as a failed comparison.
TEST(RaidHistoryRulesTest, PopupTextsAndRowKindsOfBothRaids) {
  struct Case {
    bool rescue;
    const char* historyTitle;
    const char* emptyHistory;
    int historyType;
    const char* detailTitle;
    const char* emptyDetail;
    int detailType;
  };
  const Case cases[] = {
    { false, "討伐履歴", "討伐履歴はありません。", 25, "戦歴", "戦歴はありません。", 24 },
    { true, "お助け履歴", "お助け履歴はありません。", 27, "詳細", "詳細がありません。", 26 },
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(historyTitle(c.rescue), c.historyTitle);
    EXPECT_STREQ(emptyHistoryText(c.rescue), c.emptyHistory);
    EXPECT_EQ(historyCellType(c.rescue), c.historyType);
    EXPECT_STREQ(detailTitle(c.rescue), c.detailTitle);
    EXPECT_STREQ(emptyDetailText(c.rescue), c.emptyDetail);
    EXPECT_EQ(detailCellType(c.rescue), c.detailType);
  }
}

TEST(RaidHistoryRulesTest, RowLines) {
  EXPECT_EQ(damageText(12345, false), "ダメージ：12345");
  EXPECT_EQ(damageText(0, true), "お助けパワー：0");
  EXPECT_EQ(levelText(37), "Lv.37");
  EXPECT_EQ(finderText("Mira", false), "発見者:Mira");
  EXPECT_EQ(finderText("Mira", true), "初お助け:Mira");
  EXPECT_EQ(mvpText("Rin"), "MVP:Rin");
  EXPECT_EQ(mvpText(""), "MVP:なし");
  // A null name gives the same placeholder as an empty one, so a caller may pass on a name that
  // was never set.
  EXPECT_EQ(mvpText(nullptr), "MVP:なし");
}

TEST(RaidHistoryRulesTest, BossIconNames) {
  EXPECT_EQ(bossIconName(42, 11, 3, false), "event_42_raid_bossthumb_11.jpg");
  // The 3 enters the name for the rescue raid alone; the raid's name above ends at 11.
  EXPECT_EQ(bossIconName(42, 11, 3, true), "event_42_rescue_bossthumb_11_3.jpg");
}

}  // namespace
}  // namespace raidtest
