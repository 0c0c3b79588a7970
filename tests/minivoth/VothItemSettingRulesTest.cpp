// @file Tests of the item setting's rules: the changed test, the deck status, the recommendation fill, the sent deck items and the newly worn costumes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "Classes/ccb/parts/miniVoth/VothItemSettingRules.h"

namespace minivothtest {
namespace {

using Rules = VothItemSettingRules;

// The master id defaults to 1, so rows made from an id alone differ only in their user item id,
// and that is what the list comparisons then depend on.
IUserMinivothItem item(const char* id, int minivothItemId = 1) {
  IUserMinivothItem row;
  std::strncpy(row.userMinivothItemId, id, sizeof(row.userMinivothItemId) - 1);
  row.minivothItemId = minivothItemId;
  return row;
}

// The deck status is set by hand here: 0 is free, 1 is in another deck and 2 is in the deck being
// edited.
Data::TVothItemInfo info(const char* id, int deckStatus) {
  Data::TVothItemInfo made;
  made.iUserMinivothItem = item(id);
  made.deckStatus = deckStatus;
  return made;
}

IUserMinivothDeckItem deckRow(int deckNo, const char* id) {
  IUserMinivothDeckItem row;
  row.deckNo = deckNo;
  std::strncpy(row.userMinivothItemId, id, sizeof(row.userMinivothItemId) - 1);
  return row;
}

// Position counts as well as content: the same two items in swapped order are a change, and so is
// a list that is one shorter or one longer than the stored one.
TEST(VothItemSettingRulesTest, ChangedWhenLengthOrAnyPositionDiffers) {
  const Rules::Items stored { item("a"), item("b") };
  struct Case {
    Rules::Items editedSub;
    bool changed;
  } cases[] = {
    { { item("a"), item("b") }, false },
    { { item("b"), item("a") }, true },
    { { item("a") }, true },
    { { item("a"), item("b"), item("c") }, true },
  };
  for (const Case& c : cases) {
    // The arguments go edited main, stored main, edited sub, stored sub. The main lists are equal
    // here, so the result depends on the sub lists alone.
    EXPECT_EQ(c.changed, Rules::isChanged({ item("m") }, { item("m") }, c.editedSub, stored)) << c.editedSub.size();
  }
  // With equal sub lists, a main item that was taken off is enough to count as changed. Four empty
  // lists are not a change.
  EXPECT_TRUE(Rules::isChanged({}, { item("m") }, stored, stored));
  EXPECT_FALSE(Rules::isChanged({}, {}, {}, {}));
}

TEST(VothItemSettingRulesTest, DeckStatusOtherDeckWinsOverTheEditedLists) {
  // The last argument of the calls below, 1, is the deck being edited. "mine" is therefore stored
  // in this deck, while "theirs" and "both" are stored in another one.
  const std::vector<IUserMinivothDeckItem> rows { deckRow(1, "mine"), deckRow(2, "theirs"), deckRow(2, "both") };
  const Rules::Items main { item("main") };
  const Rules::Items sub { item("both"), item("sub") };
  EXPECT_EQ(2, Rules::deckStatus("main", main, sub, rows, 1));
  EXPECT_EQ(2, Rules::deckStatus("sub", main, sub, rows, 1));
  EXPECT_EQ(1, Rules::deckStatus("theirs", main, sub, rows, 1));
  // "both" is in the edited sub list and also stored in deck 2. The other deck is decided first,
  // so the answer is 1 and not 2.
  EXPECT_EQ(1, Rules::deckStatus("both", main, sub, rows, 1));
  // Stored in this deck but taken off in the edit: free.
  EXPECT_EQ(0, Rules::deckStatus("mine", main, sub, rows, 1));
  EXPECT_EQ(0, Rules::deckStatus("none", main, sub, rows, 1));
}

TEST(VothItemSettingRulesTest, RecommendationTakesTheFirstTenFreeItems) {
  std::vector<Data::TVothItemInfo> sorted;
  // Items 1, 4, 7, 10 and 13 are in another deck, which leaves eleven free ones. The fill stops at
  // ten, so the free item "15" is cut off.
  for (int i = 0; i < 16; ++i) sorted.push_back(info(std::to_string(i).c_str(), i % 3 == 1 ? 1 : 0));
  const Rules::Items sub = Rules::recommendationFill(sorted);
  ASSERT_EQ(10u, sub.size());
  const char* expected[] = { "0", "2", "3", "5", "6", "8", "9", "11", "12", "14" };
  for (size_t i = 0; i < sub.size(); ++i) EXPECT_STREQ(expected[i], sub[i].userMinivothItemId) << i;

  // Status 2 is passed over just like status 1, and the order of the input is kept. With only two
  // free items the result has two entries and no padding.
  const Rules::Items few = Rules::recommendationFill({ info("x", 0), info("y", 2), info("z", 0) });
  ASSERT_EQ(2u, few.size());
  EXPECT_STREQ("z", few[1].userMinivothItemId);
}

// The row's index is what the picker hands back, so the order matters as much as the content. Row
// 0 is the menu's heading and has sort type 0.
TEST(VothItemSettingRulesTest, RecommendationRowsInPickerOrder) {
  const auto& rows = Rules::recommendations();
  ASSERT_EQ(5u, rows.size());
  const char* titles[] = { "編成メニュー", "おすすめ", "愛情", "信頼", "友情" };
  const int sorts[] = { 0, 2, 4, 6, 8 };
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_STREQ(titles[i], rows[i].title);
    EXPECT_EQ(sorts[i], rows[i].sortType);
  }
}

TEST(VothItemSettingRulesTest, DeckItemsNumberMainThenSubFromOne) {
  // The frame is 1 for main and 2 for sub, and the display number starts again at 1 in each list:
  // "m" gets 1 and 1, "s1" gets 2 and 1, "s2" gets 2 and 2.
  const auto items = Rules::deckItems({ item("m", 7) }, { item("s1", 8), item("s2", 9) });
  ASSERT_EQ(3u, items.size());
  const int frames[] = { 1, 2, 2 };
  const int dispNos[] = { 1, 1, 2 };
  const char* ids[] = { "m", "s1", "s2" };
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(frames[i], items[i].minivothDeckFrameType) << i;
    EXPECT_EQ(dispNos[i], items[i].dispNo) << i;
    EXPECT_EQ(ids[i], items[i].userMinivothItemId) << i;
  }
}

TEST(VothItemSettingRulesTest, NewCostumesAreThoseInNeitherStoredList) {
  // The costume test is passed in as a function, so the rule can be checked without any master
  // rows. Here an id of 100 or more counts as a costume.
  const auto costume = [](int id) { return id >= 100; };
  // 100 was worn before (as a sub item), 101 and 102 are new, 5 is no costume.
  const std::vector<int> found = Rules::newCostumes({ item("a", 101) }, { item("b", 100), item("c", 5), item("d", 102) },
                                                    {}, { item("old", 100) }, costume);
  // Edited main comes before edited sub, hence 101 before 102.
  EXPECT_EQ((std::vector<int> { 101, 102 }), found);
  // A costume that was already stored as the main item is not new, so nothing is left to draw
  // from.
  EXPECT_TRUE(Rules::newCostumes({ item("a", 101) }, {}, { item("a", 101) }, {}, costume).empty());
}

TEST(VothItemSettingRulesTest, RemoveAndChangeTouchEveryEntryOfTheId) {
  const Rules::Items sub { item("a"), item("b"), item("a") };
  // Matching goes by user item id and not by position, so both "a" entries go and one "b" is left.
  // Replacing works the same way but keeps each place: a, b, a becomes z, b, z.
  const Rules::Items kept = Rules::without(sub, "a");
  ASSERT_EQ(1u, kept.size());
  EXPECT_STREQ("b", kept[0].userMinivothItemId);
  const Rules::Items changed = Rules::replaced(sub, "a", item("z"));
  EXPECT_STREQ("z", changed[0].userMinivothItemId);
  EXPECT_STREQ("b", changed[1].userMinivothItemId);
  EXPECT_STREQ("z", changed[2].userMinivothItemId);
}

// Every value the draw can take, counted per costume: the same count for each, from one to four.
TEST(VothItemSettingRulesTest, CostumeWeightsGiveEveryCostumeTheSameChance) {
  // The draw includes both 0 and the total, which makes total + 1 possible values, and that number
  // must divide evenly among the costumes. Two costumes of weight 1 would give three values and
  // could not come out equal.
  for (int count = 1; count <= 4; ++count) {
    SCOPED_TRACE(count);
    std::vector<int> costumes;
    for (int i = 0; i < count; ++i) costumes.push_back(200 + i);
    const std::vector<MiniVothUtil::KeyProbability> weights = Rules::costumeWeights(costumes);
    int total = 0;
    for (const MiniVothUtil::KeyProbability& entry : weights) total += entry.weight;
    std::map<int, int> wins;
    for (int r = 0; r <= total; ++r) ++wins[MiniVothUtil::pickByProbability(weights, r)];
    // A costume that no value picks would be absent from the map, so the number of winners is
    // checked before their counts are compared.
    ASSERT_EQ(static_cast<size_t>(count), wins.size());
    for (const auto& win : wins) EXPECT_EQ(wins.begin()->second, win.second) << win.first;
  }
}

}  // namespace
}  // namespace minivothtest
