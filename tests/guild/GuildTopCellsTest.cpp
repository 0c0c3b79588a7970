// @file The rows of the guild top's lower pane on fixture layouts: the ranking row's looks by rank and ranking, and the activity line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/ccb/parts/guild/Top/CCBPartsGuildPowerCell.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopCell.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/guild/GuildFixtures.h"
#include "tests/popups/PopupsTestKit.h"

namespace {

// Each ranking row is made in one of two ways: from a rank alone, which leaves it in its loading
// look, or from a member record with a rank and a flag that picks the investment ranking. The
// tests read labels, colours and the visibility of child nodes straight after creation, with no
// frames run. Creation depends on the layouts that SetUp writes, so they have to be in place
// before createFromCCB. The activity line is created empty and gets its content from setData.
bool sameColor(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class GuildTopCellsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    writeLayout(CCBPartsGuildPowerCell::kLayout, guildtest::powerCellLayout());
    writeLayout(CCBPartsGuildTopCell::kLayout, guildtest::activityCellLayout());
  }

  // Offense and defense add up to 12,345 while the fund is 1,234, so the value label tells which
  // ranking a row was built for. The partner card id is 0, and a filled row is still expected to
  // show its thumbnail.
  static Work::TGuildRankingData member() {
    Work::TGuildRankingData row;
    std::strcpy(row.name, "name");
    row.level = 5;
    row.totalOffense = 12000;
    row.totalDefense = 345;
    row.totalFund = 1234;
    row.partner.cardId = 0;
    return row;
  }
};

TEST_F(GuildTopCellsTest, RanksOneToThreeAreRedWithTheMarkAndTheRestDark) {
  // Ranks 3 and 4 sit on either side of the limit for the top look, and 11 adds a rank of two
  // digits.
  const struct {
    int rank;
    bool top;
  } cases[] = { { 1, true }, { 3, true }, { 4, false }, { 11, false } };
  for (const auto& c : cases) {
    CCBPartsGuildPowerCell* cell = CCBPartsGuildPowerCell::createFromCCB(c.rank);
    ASSERT_NE(nullptr, cell) << c.rank;
    EXPECT_EQ(std::to_string(c.rank) + "位", cell->getRankLabel()->getString()) << c.rank;
    EXPECT_TRUE(sameColor(cell->getRankLabel()->getColor(),
                          c.top ? CCBPartsGuildPowerCell::kTopRankColor : CCBPartsGuildPowerCell::kRankColor))
        << c.rank;
    EXPECT_EQ(c.top, cell->getRankingMark()->isVisible()) << c.rank;
    // The two backgrounds exclude each other: rank 3 shows only the top-rank one, rank 4 only the
    // plain one.
    EXPECT_EQ(!c.top, cell->getChildByTag(CCBPartsGuildPowerCell::kPlainBackgroundTag)->isVisible()) << c.rank;
    EXPECT_EQ(c.top, cell->getChildByTag(CCBPartsGuildPowerCell::kTopRankBackgroundTag)->isVisible()) << c.rank;
    // The loading look until the row is known.
    EXPECT_STREQ("読み込み中...", cell->getLabelName()->getString());
    EXPECT_STREQ("読み込み中...", cell->getLabelPower()->getString());
    EXPECT_FALSE(cell->getCardThumb()->isVisible());
  }
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GuildTopCellsTest, AFilledRowShowsLevelNameAndTheRankedValue) {
  // With false the value is the power, 12000 + 345, written with a thousands separator.
  CCBPartsGuildPowerCell* power = CCBPartsGuildPowerCell::createFromCCB(member(), 3, false);
  ASSERT_NE(nullptr, power);
  EXPECT_STREQ("Lv.5 name", power->getLabelName()->getString());
  EXPECT_STREQ("総戦闘力.12,345", power->getLabelPower()->getString());
  EXPECT_STREQ("3位", power->getRankLabel()->getString());
  EXPECT_TRUE(power->getCardThumb()->isVisible());

  // With true the same member shows the fund instead, and the wording changes to a coin amount.
  CCBPartsGuildPowerCell* invest = CCBPartsGuildPowerCell::createFromCCB(member(), 4, true);
  ASSERT_NE(nullptr, invest);
  EXPECT_STREQ("総投資額 1,234コイン", invest->getLabelPower()->getString());
  EXPECT_DOUBLE_EQ(60.0, invest->getCellHeight());
}

TEST_F(GuildTopCellsTest, TheActivityLineShowsTheTextAndTheJapanDate) {
  CCBPartsGuildTopCell* cell = CCBPartsGuildTopCell::createFromCCB();
  ASSERT_NE(nullptr, cell);
  cell->setData("Aさんが加入しました", "2024-05-01T09:07:00");
  // setData takes only a text and a date, so the name label has to end up empty instead of keeping
  // the layout's caption.
  EXPECT_STREQ("", cell->getLabelName()->getString());
  EXPECT_STREQ("Aさんが加入しました", cell->getLabelComment()->getString());
  // The clock time passes through unshifted: 09:07 stays 09:07, and only the seconds are dropped.
  EXPECT_STREQ("2024/05/01 09:07", cell->getLabelDate()->getString());
  EXPECT_DOUBLE_EQ(44.0, cell->getCellHeight());
}

}  // namespace
