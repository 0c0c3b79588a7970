// @file The rival battle's rules: potion stocks walked in expiry order, the battle-point tests and
// item popups, the material list with its shuffle and drop grid, the drops around the bonus
// banners, and the rate digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/WishPotionStock.h"
#include "Classes/ccb/parts/wish/WishPvpAttackRules.h"
#include "Classes/ccb/parts/wish/WishPvpDetailRows.h"
#include "Classes/ccb/parts/wish/WishPvpMaterialDrops.h"
#include "Classes/ccb/parts/wish/WishPvpMaterials.h"
#include "Classes/ccb/parts/wish/WishPvpRateDigits.h"
#include "data/user/MyUserData.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/platform/Random.h"
#include "tests/wish/WishTestSupport.h"

namespace wishtest {
namespace {

// Builds a time-limited stock of the current player, so that a lookup by user finds it.
// parentItemId names the plain potion it stands in for, and expiresIn may be negative for a stock
// that has already run out.
IUserConsumeItemExpire stock(int itemId, int parentItemId, int count, long expiresIn) {
  IUserConsumeItemExpire row {};
  row.userId = Data::MyUserData::getMyUserId();
  row.itemId = itemId;
  row.parentItemId = parentItemId;
  row.count = count;
  std::snprintf(row.expireDatetime, sizeof row.expireDatetime, "%s", at(expiresIn).c_str());
  return row;
}

// The recorder is shared by the whole run, so tests that need an exact number compare the count
// before and after the call.
size_t logLines(const std::string& fragment) { return engine::LogRecorder::getInstance()->countContaining(fragment); }

TEST(WishPotionStockTest, PressesWalkTheTimeLimitedStocksSoonestFirstThenThePlainStock) {
  // Given later-expiring first, so the walk has to sort them.
  const WishPotionStock potions(4, { stock(402, 4, 5, 7200), stock(401, 4, 2, 3600), stock(403, 4, 0, 60) }, 3);
  struct Case {
    int press;
    int picture;
    // What is left of the stock in the picture, not of all stocks together.
    int remaining;
    bool enabled;
  };
  // Stock 401 holds 2, 402 holds 5 and the plain item 4 holds 3, ten in all. Press 2 empties 401,
  // so the picture already moves on to 402 with its full 5, and press 7 does the same towards the
  // plain stock. After press 10 nothing follows: item 4 stays in the picture with 0 and the button
  // is disabled.
  const std::vector<Case> cases = {
    { 1, 401, 1, true }, { 2, 402, 5, true }, { 3, 402, 4, true }, { 6, 402, 1, true },
    { 7, 4, 3, true },   { 8, 4, 2, true },   { 9, 4, 1, true },   { 10, 4, 0, false },
  };
  for (const Case& c : cases) {
    const WishPotionStock::Shown shown = potions.after(c.press);
    EXPECT_EQ(c.picture, shown.pictureItemId) << "press " << c.press;
    EXPECT_EQ(c.remaining, shown.remaining) << "press " << c.press;
    EXPECT_EQ(c.enabled, shown.enabled) << "press " << c.press;
  }
  const WishPotionStock::Shown start = potions.atStart();
  EXPECT_EQ(401, start.pictureItemId) << "the empty stock expiring soonest is skipped";
  EXPECT_EQ(2, start.remaining);
  EXPECT_TRUE(start.enabled);
}

TEST(WishPotionStockTest, WithoutTimeLimitedStocksThePlainStockShowsAndNoneDisablesFromTheStart) {
  const WishPotionStock plain(5, {}, 2);
  EXPECT_EQ(5, plain.atStart().pictureItemId);
  EXPECT_EQ(2, plain.atStart().remaining);
  EXPECT_TRUE(plain.atStart().enabled);
  EXPECT_EQ(1, plain.after(1).remaining);
  // The second press uses up the plain stock of 2, and no other stock can take over.
  EXPECT_FALSE(plain.after(2).enabled);

  // With no stock of either sort the button has to be disabled before the first press.
  const WishPotionStock none(5, {}, 0);
  EXPECT_FALSE(none.atStart().enabled);
  EXPECT_FALSE(none.hasTimeLimited());
}

TEST(WishPotionStockTest, SortingByExpiryReadsTheServersTexts) {
  // The rows are given out of order, and one has already expired. Sorting keeps that row and puts
  // it first; it is not filtered out here.
  const std::vector<IUserConsumeItemExpire> sorted =
    WishPotionStock::sortedByExpiry({ stock(1, 4, 1, 90000), stock(2, 4, 1, -30), stock(3, 4, 1, 600) });
  ASSERT_EQ(3u, sorted.size());
  EXPECT_EQ(2, sorted[0].itemId);
  EXPECT_EQ(3, sorted[1].itemId);
  EXPECT_EQ(1, sorted[2].itemId);
}

TEST(WishPvpAttackRulesTest, AttackStrengthsTestTheirPoints) {
  struct Case {
    int type;
    int points;
    bool atOnce;
  };
  // Type 1 needs 1 point and type 2 needs 5, each tested on both sides of its limit. Type 3 is
  // refused even with 99 points, type 4 passes with none, and the unknown type 7 is refused.
  const std::vector<Case> cases = {
    { 1, 0, false }, { 1, 1, true }, { 2, 4, false }, { 2, 5, true },
    { 3, 99, false }, { 4, 0, true }, { 7, 10, false },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.atOnce, WishPvpAttackRules::canSendAtOnce(c.type, c.points)) << c.type << " with " << c.points;
  }
  // Two units of the second argument raise 7 to 17, so each is worth 5 points.
  EXPECT_EQ(17, WishPvpAttackRules::chosenPoints(7, 2, 0));
  // Three units of the third argument bring 12 points to the limit, which 14 points just miss.
  EXPECT_TRUE(WishPvpAttackRules::reachesTripleFull(WishPvpAttackRules::chosenPoints(12, 0, 3)));
  EXPECT_FALSE(WishPvpAttackRules::reachesTripleFull(14));
}

TEST(WishPvpAttackRulesTest, ItemPopupTagAndExpiringFlag) {
  struct Case {
    int type;
    int expiring;
    int plain;
    int tag;
    bool expiringFlag;
  };
  // Without any potion the tag is 1 for both types. With a potion of either sort it is 2 for type
  // 1 and 3 for type 2. The flag follows the expiring stock alone, so it is set in the last case
  // although plain potions exist too.
  const std::vector<Case> cases = {
    { 1, 0, 0, 1, false }, { 2, 0, 0, 1, false }, { 1, 2, 0, 2, true },
    { 2, 2, 0, 3, true },  { 2, 0, 3, 3, false }, { 1, 1, 4, 2, true },
  };
  for (const Case& c : cases) {
    const WishPvpAttackRules::ItemPopup popup = WishPvpAttackRules::itemPopup(c.type, c.expiring, c.plain);
    EXPECT_EQ(c.tag, popup.tag) << c.type << " " << c.expiring << " " << c.plain;
    EXPECT_EQ(c.expiringFlag, popup.expiring) << c.type << " " << c.expiring << " " << c.plain;
  }
  const std::string line = "Assert failed: unexpted createBPSelectPopup Type = 3";
  const size_t before = logLines(line);
  // An unknown type gives tag 0 even with potions in stock, and leaves exactly one log line.
  EXPECT_EQ(0, WishPvpAttackRules::itemPopup(3, 5, 5).tag);
  EXPECT_EQ(before + 1, logLines(line));
}

class WishPvpPlayerStockTest : public WishTest {};

TEST_F(WishPvpPlayerStockTest, ThePlayersStocksDecideThePopup) {
  EXPECT_EQ(1, WishPvpAttackRules::itemPopupForPlayer(1).tag) << "no potion at all";
  // Item 5 is the plain potion behind type 2, and item 4, the parent of stock 405 below, is the
  // one behind type 1.
  setItem(5, 2);
  EXPECT_EQ(3, WishPvpAttackRules::itemPopupForPlayer(2).tag);
  EXPECT_FALSE(WishPvpAttackRules::itemPopupForPlayer(2).expiring);
  // Clears the plain stock, so that the next answers can only come from the time-limited one.
  setItem(5, 0);
  Data::ItemDataWork().setIUserConsumeItemExpire(stock(405, 4, 1, 3600));
  EXPECT_EQ(2, WishPvpAttackRules::itemPopupForPlayer(1).tag);
  EXPECT_TRUE(WishPvpAttackRules::itemPopupForPlayer(1).expiring);

  // Loading goes by the player and the parent item 4, while the picture is that of the stock's own
  // item, 405.
  const WishPotionStock loaded = WishPotionStock::load(Data::MyUserData::getMyUserId(), 4);
  EXPECT_TRUE(loaded.hasTimeLimited());
  EXPECT_EQ(405, loaded.atStart().pictureItemId);
}

TEST(WishPvpMaterialsTest, RewardsRepeatTheirIdsAndTheShuffleKeepsThem) {
  // In each reward the first number is the count and the last the item id. The reward with count 0
  // leaves no entry, so 32 is missing from the list.
  const std::vector<int> items = WishPvpMaterials::itemList({ { 2, 1, 31 }, { 0, 1, 32 }, { 3, 1, 33 } });
  EXPECT_EQ((std::vector<int> { 31, 31, 33, 33, 33 }), items);

  // Five items take four draws, one for each position from the second on. With zeros the list goes
  // 2 1 3 4 5, then 3 1 2 4 5, then 4 1 2 3 5, then 5 1 2 3 4.
  engine::Random::getInstance()->script({ 0, 0, 0, 0 });
  std::vector<int> drawnZero { 1, 2, 3, 4, 5 };
  WishPvpMaterials::shuffle(drawnZero);
  // Each step swaps item i with item 0: the last item ends first.
  EXPECT_EQ((std::vector<int> { 5, 1, 2, 3, 4 }), drawnZero);

  // Ends the scripted draws, so that the following shuffle uses the generator itself.
  engine::Random::getInstance()->reset();
  std::vector<int> seeded { 1, 2, 3, 4, 5, 6, 7, 8 };
  WishPvpMaterials::shuffle(seeded);
  // The order of a real shuffle is not fixed by the test; sorting a copy shows that no item was
  // lost or doubled.
  std::vector<int> sorted = seeded;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ((std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8 }), sorted);
  std::vector<int> empty;
  WishPvpMaterials::shuffle(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(WishPvpMaterialsTest, GridOfSevenToARow) {
  EXPECT_EQ(1, WishPvpMaterials::rows(0));
  EXPECT_EQ(1, WishPvpMaterials::rows(7));
  EXPECT_EQ(2, WishPvpMaterials::rows(8));
  // The content is as high as its rows or as the view, whichever is more: no items in a view of
  // 100 give 100, while 15 items need 3 x 40 = 120.
  EXPECT_FLOAT_EQ(100.0f, WishPvpMaterials::contentHeight(0, 100.0f));
  EXPECT_FLOAT_EQ(40.0f, WishPvpMaterials::contentHeight(0, 10.0f)) << "one row for an empty list";
  EXPECT_FLOAT_EQ(120.0f, WishPvpMaterials::contentHeight(15, 100.0f));
  struct Case {
    int index;
    float x;
    float y;
  };
  // Index 15 is column 15 % 7 = 1 in row 15 / 7 = 2, so x is 40 and y is 120 - 2 x 40 = 40.
  for (const Case& c : std::vector<Case> { { 0, 0, 120 }, { 6, 240, 120 }, { 7, 0, 80 }, { 15, 40, 40 } }) {
    const WishPvpMaterials::Point p = WishPvpMaterials::position(c.index, 120.0f);
    EXPECT_FLOAT_EQ(c.x, p.x) << c.index;
    EXPECT_FLOAT_EQ(c.y, p.y) << c.index;
  }
}

TEST(WishPvpRateDigitsTest, RatesInDigits) {
  struct Case {
    float rate;
    int first;
    bool showAfter;
    int after;
    float afterX;
    bool showDot;
  };
  // Below ten the after-digit holds the tenths and is hidden when they are 0. From ten on it holds
  // the units and stays even for 0, as in 10, and the tenths are dropped. As a float 2.3 lies
  // slightly below its decimal value, so plainly cutting off (2.3 - 2) x 10 could give 2 where 3
  // is expected.
  const std::vector<Case> cases = {
    { 1.5f, 1, true, 5, 48.0f, true },   { 2.0f, 2, false, 0, 48.0f, false }, { 2.3f, 2, true, 3, 48.0f, true },
    { 12.5f, 1, true, 2, 38.0f, false }, { 10.0f, 1, true, 0, 38.0f, false },
  };
  for (const Case& c : cases) {
    const WishPvpRateDigits::Digits d = WishPvpRateDigits::fromRate(c.rate);
    EXPECT_EQ(c.first, d.first) << c.rate;
    EXPECT_EQ(c.showAfter, d.showAfter) << c.rate;
    // The value and position of a hidden digit are left open, so they are not compared.
    if (c.showAfter) {
      EXPECT_EQ(c.after, d.after) << c.rate;
      EXPECT_FLOAT_EQ(c.afterX, d.afterX) << c.rate;
    }
    EXPECT_EQ(c.showDot, d.showDot) << c.rate;
  }
  const std::string line = "Assert failed: ３桁は対応されていません。";
  const size_t before = logLines(line);
  // Three digits do not fit the two sprites; the rate is reported in the log, and the returned
  // digits are not checked.
  WishPvpRateDigits::fromRate(123.0f);
  EXPECT_EQ(before + 1, logLines(line));
  EXPECT_EQ("pvp_number_07.png", WishPvpRateDigits::digitFrame(7));
}

}  // namespace
}  // namespace wishtest


namespace wishtest {
namespace {

using Drops = WishPvpMaterialDrops;

TEST(WishPvpMaterialDropsTest, OrdinaryDropsStopForTheBannersThenTheBonusMaterialsFollow) {
  // Four items, of which two are ordinary, and two banners. The items keep the order given here,
  // as the shuffle is not part of the drops.
  Drops drops({ 31, 32, 33, 34 }, 2, 2);
  EXPECT_TRUE(drops.hasBonus());
  Drops::Drop first = drops.drop();
  EXPECT_TRUE(first.added);
  EXPECT_EQ(0, first.index);
  EXPECT_EQ(31, first.itemId);
  EXPECT_EQ(Drops::kGoOn, first.after);
  EXPECT_EQ(Drops::kRunBonus, drops.drop().after) << "the ordinary count is reached";
  // Only the end of the last banner, here the second, lets the drops go on.
  EXPECT_FALSE(drops.bannerEnded(1));
  EXPECT_TRUE(drops.bannerEnded(2));
  EXPECT_EQ(Drops::kGoOn, drops.drop().after);
  const Drops::Drop last = drops.drop();
  EXPECT_EQ(3, last.index);
  EXPECT_EQ(34, last.itemId);
  // The last bonus material still answers "go on". The buttons come with the following call, which
  // finds nothing left.
  EXPECT_EQ(Drops::kGoOn, last.after);
  const Drops::Drop none = drops.drop();
  EXPECT_FALSE(none.added);
  EXPECT_EQ(Drops::kShowButtons, none.after);
}

TEST(WishPvpMaterialDropsTest, AnOrdinaryCountOfEveryItemRunsTheBannersAndThenFindsNothingLeft) {
  Drops drops({ 31, 32 }, 2, 1);
  drops.drop();
  // Reaching the ordinary count goes to the banners first, even when no material is left to show
  // after them.
  EXPECT_EQ(Drops::kRunBonus, drops.drop().after);
  const Drops::Drop after = drops.drop();
  EXPECT_FALSE(after.added);
  EXPECT_EQ(Drops::kShowButtons, after.after);

  Drops plain({ 31, 32 }, 2, 0);
  plain.drop();
  EXPECT_EQ(Drops::kShowButtons, plain.drop().after) << "no bonus: the buttons at the ordinary count";
  // An empty list answers with the buttons on the first call, so a battle without materials does
  // not get stuck.
  Drops empty({}, 0, 0);
  EXPECT_EQ(Drops::kShowButtons, empty.drop().after);
}

TEST(WishPvpMaterialDropsTest, SkipShowsEverythingLeftAndNoBannerRunsAfter) {
  Drops drops({ 31, 32, 33, 34, 35 }, 3, 2);
  drops.drop();
  // The skip hands back what is still to be placed, indexes 1 to 4, because index 0 was already
  // dropped. The caller can place them at their usual positions.
  const std::vector<Drops::Drop> rest = drops.skip();
  ASSERT_EQ(4u, rest.size());
  EXPECT_EQ(1, rest.front().index);
  EXPECT_EQ(35, rest.back().itemId);
  // The skip also clears the bonus, so a later drop cannot ask for the banners again.
  EXPECT_FALSE(drops.hasBonus());
  EXPECT_EQ(5, drops.shownCount());
  EXPECT_EQ(Drops::kShowButtons, drops.drop().after);

  Drops early({ 31, 32, 33 }, 2, 1);
  early.skip();
  // A second skip returns nothing, so a repeated tap cannot place the icons twice.
  EXPECT_TRUE(early.skip().empty());
}

TEST(WishPvpMaterialDropsTest, BannersFillAtMostSixSlots) {
  EXPECT_EQ(0, Drops::slotsUsed(0));
  EXPECT_EQ(5, Drops::slotsUsed(5));
  EXPECT_EQ(6, Drops::slotsUsed(6));
  // The seventh bonus gets no slot, which keeps the slot number within the six the layout
  // provides.
  EXPECT_EQ(6, Drops::slotsUsed(7));
}

}  // namespace
}  // namespace wishtest

namespace wishtest {
namespace {

TEST(WishPvpDetailRowsTest, RowHeightsFollowTheTab) {
  using Rows = WishPvpDetailRows;
  struct Case {
    int row;
    int tab;
    float height;
  };
  // The heights passed in are 500, 200 and 44. Row 2 is 500 + 15 on tab 2100 and 200 + 15 on tab
  // 2101, row 1 takes the 44, and row 0 is 150 on both tabs.
  for (const Case& c : std::vector<Case> { { 0, 2100, 150 }, { 1, 2100, 44 }, { 2, 2100, 515 }, { 2, 2101, 215 },
                                           { 0, 2101, 150 } }) {
    EXPECT_FLOAT_EQ(c.height, Rows::rowHeight(c.row, c.tab, 500, 200, 44)) << c.row << " on " << c.tab;
  }
  // Two actions: one line of 30, three lines of 40; two details.
  EXPECT_FLOAT_EQ(30 + 5 + 28 + 40 + 5 + 120 + 163, Rows::skillNodeHeight({ { 1, 30 }, { 3, 40 } }, 2));
  EXPECT_FLOAT_EQ(163 + 180, Rows::skillNodeHeight({}, 5)) << "at most three details count";
  // The top edge stays where it was: -100 + 400 = 300 before and -300 + 600 = 300 after. An
  // unchanged height leaves the offset alone.
  EXPECT_FLOAT_EQ(-300, Rows::keptOffsetY(-100, 400, 600));
  EXPECT_FLOAT_EQ(-100, Rows::keptOffsetY(-100, 400, 400));
}

}  // namespace
}  // namespace wishtest
