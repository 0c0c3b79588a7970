// @file The create-challenge choice's plain rules: count limits, the steps of a held button, the
// counts the other choices use and the materials all choices use.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Classes/ccb/parts/wish/WishChallengeSelectRules.h"

namespace {

using Rules = WishChallengeSelectRules;
using Data::TWishChallengeParameter;

// A challenge with materials (item id, need, have).
TWishChallengeParameter made(int challengeId, const std::vector<std::array<int, 3>>& materials, int chosen = 0) {
  TWishChallengeParameter parameter;
  parameter.challenge.challengeId = challengeId;
  // The three arrays run in parallel: one slot holds the item, how many one creation needs and how
  // many are in stock. The slot number follows the order in the list, and the later checks on
  // otherUseCounts depend on it. Nothing here checks the length, so a list must fit the
  // parameter's slots.
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    parameter.items[slot].itemId = materials[slot][0];
    parameter.needCounts[slot] = materials[slot][1];
    parameter.haveCounts[slot] = materials[slot][2];
  }
  parameter.selectCount = chosen;
  return parameter;
}

TEST(WishChallengeSelectRulesTest, TheMaterialsLimitTheCount) {
  struct Case {
    const char* what;
    TWishChallengeParameter parameter;
    int wanted;
    int expected;
  };
  TWishChallengeParameter shared = made(1, { { 501, 2, 10 } });
  // Of the 10 in stock the other choices take 5, so 5 are left and a need of 2 allows two.
  shared.otherUseCounts[0] = 5;
  TWishChallengeParameter freeNeed = made(1, { { 501, 0, 3 } });
  // Each material allows its stock divided by its need, rounded down, and the smallest result
  // counts: with 10 / 1 and 9 / 4 the limit is 2. A need of 0 is passed over rather than divided
  // by, and without materials kMaxCount is the only cap.
  const Case cases[] = {
    { "no materials", made(1, {}), 200000, Rules::kMaxCount },
    { "below zero", made(1, {}), -1, 0 },
    { "one material", made(1, { { 501, 3, 10 } }), 9, 3 },
    { "smallest of two", made(1, { { 501, 1, 10 }, { 502, 4, 9 } }), 9, 2 },
    { "within the limit", made(1, { { 501, 1, 10 } }), 4, 4 },
    { "others take theirs first", shared, 9, 2 },
    { "a need of 0 sets no limit", freeNeed, 7, 7 },
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Rules::limitCount(c.parameter, c.wanted)) << c.what;
}

TEST(WishChallengeSelectRulesTest, AHeldButtonStepsByOneBelowTheEleventhTickThenByTen) {
  // Pairs of tick and step. Ticks 10 and 11 stand on either side of the change from 1 to 10.
  const int steps[][2] = { { 0, 1 }, { 1, 1 }, { 10, 1 }, { 11, 10 }, { 30, 10 } };
  for (const auto& step : steps) EXPECT_EQ(step[1], Rules::countStep(step[0])) << step[0];
}

TEST(WishChallengeSelectRulesTest, TheOtherChoicesUseWhatAllChoicesUseLessTheirOwn) {
  TWishChallengeParameter a = made(1, { { 501, 2, 20 }, { 502, 1, 5 } }, 3);
  TWishChallengeParameter b = made(2, { { 503, 1, 5 }, { 501, 5, 20 } }, 1);
  TWishChallengeParameter c = made(3, { { 504, 1, 5 } });
  const std::vector<TWishChallengeParameter*> all = { &a, &b, &c };

  const std::vector<Data::TWishChallengeSelectItem> items = Rules::selectItemList(all);
  // Item 501 is used by two choices: 3 * 2 from a and 1 * 5 from b make 11. The list is merged and
  // ordered by item id, although b names 503 first, and 504 stays with 0 because c has nothing
  // chosen.
  const std::vector<std::array<int, 2>> expected = { { 501, 11 }, { 502, 3 }, { 503, 1 }, { 504, 0 } };
  ASSERT_EQ(expected.size(), items.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(expected[i][0], items[i].itemId) << i;
    EXPECT_EQ(expected[i][1], items[i].count) << i;
  }

  // Writes into the parameters themselves. Slots are counted per challenge: item 501 is slot 0 in
  // a but slot 1 in b, so 11 - 6 = 5 and 11 - 5 = 6 land in different slots.
  Rules::refreshOtherUses(all);
  EXPECT_EQ(5, a.otherUseCounts[0]) << "b takes 5 of item 501";
  EXPECT_EQ(0, a.otherUseCounts[1]);
  EXPECT_EQ(6, b.otherUseCounts[1]) << "a takes 6 of item 501";
  EXPECT_EQ(2, Rules::maxCount(b)) << "20 less 6, by 5";
  EXPECT_EQ(4, Rules::totalCount(all));
}

TEST(WishChallengeSelectRulesTest, CellsStripsAndTabsStandAtTheirPitches) {
  // Takes the cell and the cell in view. Cell 2 stands one pitch of 246 to the right of cell 1,
  // and cell 0 two pitches to the left of cell 2.
  EXPECT_FLOAT_EQ(246.0f, Rules::cellX(2, 1));
  EXPECT_FLOAT_EQ(-492.0f, Rules::cellX(0, 2));
  // Tab index, number of tabs and expected x. Tabs are 60 apart around 0, so an even number puts
  // them on half steps: tab 1 of 4 is at (1 - 1.5) * 60 = -30.
  const float tabs[][3] = { { 0, 1, 0 }, { 0, 2, -30 }, { 1, 2, 30 }, { 0, 3, -60 }, { 2, 3, 60 }, { 1, 4, -30 } };
  for (const auto& tab : tabs) {
    EXPECT_FLOAT_EQ(tab[2], Rules::tabX(static_cast<int>(tab[0]), static_cast<int>(tab[1])))
        << tab[0] << " of " << tab[1];
  }
  // A strip must clear the view with all its cells. With cell 2 in view two cells lie to its left,
  // so it goes right by 320 + 2 * 246 = 812. Leaving to the left from cell 1 of 3, one cell still
  // follows, which gives -(320 + 246) = -566.
  EXPECT_FLOAT_EQ(812.0f, Rules::stripLeftOutX(2));
  EXPECT_FLOAT_EQ(-566.0f, Rules::stripRightOutX(3, 1));
}

}  // namespace
