// @file Tests of the item and shop lists' plain rules: pages and rows, selection numbers, filter offers, listed articles.
#include <map>

#include "Classes/ccb/parts/miniVoth/VothItemListRules.h"
#include "Classes/ccb/parts/miniVoth/VothSelectNumbers.h"
#include "Classes/ccb/parts/miniVoth/VothShopListRules.h"
#include "tests/minivoth/MiniRoomTestSupport.h"

namespace minivothtest {
namespace {

using Rules = VothItemListRules;
using Shop = VothShopListRules;

// The first line holds the inputs, the second the expected results. The cases fill the fields by
// position, so the order matters.
struct GridCase {
  int count, pageSize, page;
  int pages, rows;
};

// A thumbnail row holds five items, and with several pages one more row carries the pager. For 6
// items at 5 a page, page 2 has one item left, so one thumbnail row and the pager make 2.
TEST(VothItemListRulesTest, PagesAndRowsOfTheItemGrid) {
  const GridCase cases[] = {
    { 205, 100, 1, 3, 21 },  // 100 items in 20 thumbnail rows, then the pager
    { 205, 100, 3, 3, 2 },   // 5 items in one row, then the pager
    { 0, 100, 1, 0, 1 },     // one empty row
    { 6, 5, 2, 2, 2 },
    { 10, 5, 3, 2, 1 },      // just past the end: no items
    { 10, 5, 4, 2, 2 },      // further past the end counts as a full page
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " items, page " + std::to_string(c.page));
    EXPECT_EQ(c.pages, Rules::pageCount(c.count, c.pageSize));
    EXPECT_EQ(c.rows, Rules::rowCount(c.count, c.pageSize, c.page));
  }
}

// Arguments are item count, page size, page from 1, then row and column from 0. The index is (page
// - 1) * size + row * 5 + column, so page 2, row 1, column 2 gives 100 + 5 + 2 = 107. Row 1 of
// page 3 would start at 205, one past the last item, and gives -1.
TEST(VothItemListRulesTest, ThumbnailSlotsMapToTheItemsOfThePage) {
  EXPECT_EQ(200, Rules::itemIndexAt(205, 100, 3, 0, 0));
  EXPECT_EQ(204, Rules::itemIndexAt(205, 100, 3, 0, 4));
  EXPECT_EQ(-1, Rules::itemIndexAt(205, 100, 3, 1, 0));
  EXPECT_EQ(107, Rules::itemIndexAt(205, 100, 2, 1, 2));
  // The sum would be 100 here, a valid index, but that item belongs to page 2. The slot must be
  // checked against the page's end as well as the list's.
  EXPECT_EQ(-1, Rules::itemIndexAt(205, 100, 1, 20, 0));  // the pager row
  EXPECT_EQ("0/999", Rules::countText(0, Rules::kDefaultItemCap));
}

// toggleSelection() returns true when it adds the id and false when it removes it. A selection
// number is the position in the vector plus 1, with 0 for an id that is not in it, so removing B
// turns C from 3 into 2 without further work.
TEST(VothItemListRulesTest, DeselectingRenumbersTheLaterSelections) {
  std::vector<std::string> selection;
  for (const char* id : { "A", "B", "C" }) EXPECT_TRUE(Rules::toggleSelection(&selection, id));
  EXPECT_FALSE(Rules::toggleSelection(&selection, "B"));
  EXPECT_EQ((std::vector<std::string>{ "A", "C" }), selection);
  EXPECT_EQ(1, Rules::selectionNumberOf(selection, "A"));
  EXPECT_EQ(2, Rules::selectionNumberOf(selection, "C"));
  EXPECT_EQ(0, Rules::selectionNumberOf(selection, "B"));
}

// Here the vector is indexed by row and holds each row's number, so closing a gap means lowering
// every higher number. tap() returns how many rows are selected afterwards.
TEST(VothItemListRulesTest, RowNumbersCloseTheGapOfADeselectedRow) {
  std::vector<int> numbers(4, 0);
  EXPECT_EQ(1, VothSelectNumbers::tap(&numbers, 2));
  EXPECT_EQ(2, VothSelectNumbers::tap(&numbers, 0));
  EXPECT_EQ(3, VothSelectNumbers::tap(&numbers, 3));
  // Row 2 held number 1, so it drops to 0 while row 0 goes from 2 to 1 and row 3 from 3 to 2.
  EXPECT_EQ(2, VothSelectNumbers::tap(&numbers, 2));  // the first one chosen
  EXPECT_EQ((std::vector<int>{ 1, 0, 0, 2 }), numbers);
  // A row outside the vector selects nothing and returns the unchanged count.
  EXPECT_EQ(2, VothSelectNumbers::tap(&numbers, 9));  // no such row
}

TEST(VothItemListRulesTest, TheTutorialItemMovesToTheFrontAlone) {
  std::vector<Data::TVothItemInfo> list(4);
  const int ids[] = { 5, 7, 9, 7 };
  for (size_t i = 0; i < list.size(); ++i) list[i].mMinivothItem.minivothItemId = ids[i];
  // Item 9 is taken out of the middle and put in front, and the others keep their order. The two
  // entries with id 7 show that duplicates are neither merged nor moved.
  Rules::moveTutorialItemFirst(&list, 9);
  std::vector<int> order;
  for (const auto& info : list) order.push_back(info.mMinivothItem.minivothItemId);
  EXPECT_EQ((std::vector<int>{ 9, 5, 7, 7 }), order);
}

// Fields that are not passed in stay zero. The id goes into a fixed array, so snprintf cuts a long
// one short and still terminates it.
IUserMinivothDeckItem deckItemRow(int deckNo, int frameType, int dispNo, const char* id) {
  IUserMinivothDeckItem row {};
  row.deckNo = deckNo;
  row.minivothDeckFrameType = frameType;
  row.dispNo = dispNo;
  std::snprintf(row.userMinivothItemId, sizeof row.userMinivothItemId, "%s", id);
  return row;
}

// Rows of deck 3 and the removed item drop out. Sub-items, frame type 2, are numbered again from 1
// in input order, so s3 moves from 3 to 2, while the main item, frame type 1, keeps its 4.
TEST(VothItemListRulesTest, RemovingAnItemRenumbersTheSubItemsButNotTheMain) {
  const std::vector<IUserMinivothDeckItem> rows = {
    deckItemRow(2, 2, 1, "s1"), deckItemRow(2, 1, 4, "main"), deckItemRow(3, 2, 1, "other"),
    deckItemRow(2, 2, 2, "gone"), deckItemRow(2, 2, 3, "s3"),
  };
  const std::vector<Work::MinivothDeckItem> items = Rules::deckItemsWithout(rows, 2, "gone");
  struct Expected { const char* id; int frame, dispNo; };
  const Expected expected[] = { { "s1", 2, 1 }, { "main", 1, 4 }, { "s3", 2, 2 } };
  // This has to stop the test on a mismatch, since the loop indexes expected by the size of the
  // result.
  ASSERT_EQ(3u, items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(expected[i].id, items[i].userMinivothItemId);
    EXPECT_EQ(expected[i].frame, items[i].minivothDeckFrameType);
    EXPECT_EQ(expected[i].dispNo, items[i].dispNo);
  }
}

class VothFilterOfferTest : public MiniRoomTest {};

// Offers are addressed by their position in the list that remains after hiding, not by the filter
// constant. offerIndexOf() is the way back from a filter to that position, as the pair of checks
// on index 7 shows.
TEST_F(VothFilterOfferTest, HiddenFiltersAreNotOffered) {
  config("MINIVOTH_ITEM_SKILL_FILTER_HIDDEN_TYPE", "1");
  const auto offers = Rules::offeredFilters();
  ASSERT_EQ(11u, offers.size());
  EXPECT_EQ(MiniVothUtil::kFilterFriendshipUp, offers[7]);
  EXPECT_EQ(7, Rules::offerIndexOf(offers, MiniVothUtil::kFilterFriendshipUp));
  EXPECT_EQ(0, Rules::offerIndexOf(offers, MiniVothUtil::kFilterLoveUp));
}

struct ShopGridCase {
  int size, page;
  int pages, rows;
};

// A shop page has ten articles, one to a row, plus a row for the pager: page 3 of 25 articles has
// 5 + 1 = 6 rows. An empty shop still counts as one page but has no rows, the reverse of the item
// grid, which gives no pages and one row.
TEST(VothShopListRulesTest, PagesAndRowsOfTheShop) {
  const ShopGridCase cases[] = {
    { 25, 1, 3, 11 }, { 25, 3, 3, 6 }, { 20, 2, 2, 11 }, { 0, 1, 1, 0 },
  };
  for (const ShopGridCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " articles, page " + std::to_string(c.page));
    EXPECT_EQ(c.pages, Shop::pageCount(c.size));
    EXPECT_EQ(c.rows, Shop::rowCount(c.size, c.page));
  }
  // A page outside the range goes to page 1 from either end, so stepping past the last page starts
  // over instead of staying on it.
  EXPECT_EQ(1, Shop::clampPage(4, 3));
  EXPECT_EQ(1, Shop::clampPage(0, 3));
  EXPECT_EQ(3, Shop::clampPage(3, 3));
  EXPECT_EQ(20, Shop::articleIndexAt(3, 0));
}

MShopArticle article(int id, int maxPurchaseCount) {
  MShopArticle row {};
  row.shopArticleId = id;
  row.maxPurchaseCount = maxPurchaseCount;
  return row;
}

// Articles sell item / character `id * 10`; rows exist for every id but 40.
struct FakeShop {
  // Bought count by article id. An article without an entry counts as never bought.
  std::map<int, int> purchased;
  // The first lambda captures this, so the FakeShop must outlive the source it hands out. Article
  // 5 has no shop item at all, while article 4 leads to id 40, whose row lookup fails, which gives
  // the two ways an article can lack its data.
  Shop::Source source() {
    Shop::Source s;
    s.purchasedCount = [this](int id) { return purchased.count(id) ? purchased[id] : 0; };
    s.firstShopItemId = [](int id, int* out) {
      if (id == 5) return false;
      *out = id * 10;
      return true;
    };
    s.itemRow = [](int id, MMinivothItem* out) {
      out->minivothItemId = id;
      return id != 40;
    };
    s.characterRow = [](int id, MMinivothCharacter* out) {
      out->minivothCharacterId = id;
      // Differs from the row's own id on purpose, so that using one in place of the other gives a
      // wrong attribute.
      out->characterId = id + 1;
      return id != 40;
    };
    s.attributeOf = [](int characterId) { return characterId % 3; };
    s.isNew = [](const MShopArticle& a, long lastSeen) { return a.shopArticleId > lastSeen; };
    return s;
  }
};

TEST(VothShopListRulesTest, BoughtUpArticlesAndMissingRowsAreLeftOut) {
  FakeShop shop;
  // Article 1 is bought up at 3 of 3 and drops out, and article 3 has 3 - 1 = 2 left. Article 2
  // stays in spite of 20000 purchases, because 9999 is not treated as a limit that can be reached.
  // Its remaining count is 0, as for article 6 with a limit of 0, so 0 does not mean sold out.
  shop.purchased = { { 1, 3 }, { 2, 20000 }, { 3, 1 } };
  const std::vector<MShopArticle> articles = { article(1, 3), article(2, 9999), article(3, 3), article(4, 0),
                                               article(5, 0), article(6, 0) };
  const auto entries = Shop::itemEntriesOf(articles, shop.source());
  struct Expected { int article, remain; };
  const Expected expected[] = { { 2, 0 }, { 3, 2 }, { 6, 0 } };
  ASSERT_EQ(3u, entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(expected[i].article, entries[i].mShopArticle.shopArticleId);
    EXPECT_EQ(expected[i].article * 10, entries[i].mMinivothItem.minivothItemId);
    EXPECT_EQ(expected[i].remain, entries[i].remainCount);
    EXPECT_TRUE(entries[i].isNew);
  }
  // An article with a limit of 0 gives 9999 whatever was bought. With a real limit the purchases
  // are subtracted, 3 - 2 = 1.
  EXPECT_EQ(9999, Shop::purchaseLimitOf(article(4, 0), 7));
  EXPECT_EQ(1, Shop::purchaseLimitOf(article(3, 3), 2));
}

TEST(VothShopListRulesTest, InvitationsOfOwnedCardCharactersAreLeftOut) {
  FakeShop shop;
  const std::vector<MShopArticle> articles = { article(1, 0), article(2, 0), article(4, 0), article(7, 0) };
  // The owned character's card character id is 20, the first shop item of article 2.
  const auto entries = Shop::characterEntriesOf(articles, shop.source(), { 20 }, true, 5);
  // Article 2 is owned and article 4 has no character row, which leaves 1 and 7. With 5 as the
  // last seen id, 7 is new and 1 is not.
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(1, entries[0].mShopArticle.shopArticleId);
  EXPECT_FALSE(entries[0].isNew);
  EXPECT_EQ(0, entries[0].dispPriority);
  // Article 1 sells character row 10, whose character id is 11, and the attribute is looked up by
  // that second id.
  EXPECT_EQ(11 % 3, entries[0].attribute);
  EXPECT_EQ(7, entries[1].mShopArticle.shopArticleId);
  EXPECT_TRUE(entries[1].isNew);
  // Article 7 stands at index 3 of the input, so the priority is not its place in the article
  // list.
  EXPECT_EQ(1, entries[1].dispPriority);
  // With no owned characters article 2 comes back, and just article 4 is still left out for its
  // missing row.
  const auto unseen = Shop::characterEntriesOf(articles, shop.source(), {}, false, 0);
  ASSERT_EQ(3u, unseen.size());
  for (const auto& entry : unseen) EXPECT_TRUE(entry.isNew);
}

}  // namespace
}  // namespace minivothtest
