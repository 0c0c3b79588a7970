// @file Tests of the interior lists' rules: shop entries, owned kinds and their order, pages, the category bar's scroll and the deadline and result texts.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/miniVoth/VothInteriorRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "data/local/OtherDataManager.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/user/IUserShopPurchaseCount.h"
#include "tests/minivoth/MiniRoomTestSupport.h"
#include "tests/support/MasterRows.h"
#include "tests/support/ScopedTimeZone.h"

namespace minivothtest {
namespace {

using R = VothInteriorRules;

// The default window, 2020-06-01 to 2020-12-01, runs far past sixty days, so an article built
// without dates is not marked limited. Tests about dates pass their own. Both texts go through
// strcpy without a length check, so they must fit the row's fixed buffers.
MShopArticle articleOf(int id, int max, const char* start = "2020-06-01T00:00:00",
                       const char* end = "2020-12-01T00:00:00") {
  MShopArticle row;
  row.shopArticleId = id;
  row.maxPurchaseCount = max;
  row.price = 100;
  std::strcpy(row.startDatetime, start);
  std::strcpy(row.endDatetime, end);
  return row;
}

// A positionX of 0 stands for a copy in storage and any other value used here for one placed in
// the room. The tests of owned kinds rest on that distinction.
IUserMinivothInterior copyOf(const char* id, int interiorId, int positionX, const char* got) {
  IUserMinivothInterior row;
  row.userId = kMyUserId;
  std::strcpy(row.userMinivothInteriorId, id);
  row.minivothInteriorId = interiorId;
  row.positionX = positionX;
  std::strcpy(row.interiorGetDatetime, got);
  return row;
}

// Stands in for the master lookup: every id resolves except 404, which plays the missing row. The
// id is written to the row even then, so a caller has to go by the return value and not by the
// row's contents.
bool anyInterior(int id, MMinivothInterior* out) {
  out->minivothInteriorId = id;
  return id != 404;
}

class VothInteriorRulesTest : public MiniRoomTest {
 protected:
  // The purchase count table is added after the base fixture's own setup; bought() inserts into
  // it.
  void SetUp() override {
    MiniRoomTest::SetUp();
    createMasterTable<IUserShopPurchaseCount>();
  }
  // Puts an article on sale in the mini shop through linked rows: display, article and item, all
  // sharing shopArticleId. An interiorId of 0 leaves out the item row, which gives an article that
  // leads to no interior.
  void shopArticle(const MShopArticle& article, int interiorId) {
    MShopDisplay display;
    display.shopType = MiniVothUtil::kMiniShopType;
    display.shopArticleId = article.shopArticleId;
    display.internalNo = article.shopArticleId;
    insertRow(display);
    insertRow(article);
    if (interiorId == 0) return;
    MShopItem item;
    item.shopArticleId = article.shopArticleId;
    item.shopItemId = interiorId;
    item.count = 1;
    insertRow(item);
  }
  void interior(int id, const char* name) {
    MMinivothInterior row;
    row.minivothInteriorId = id;
    std::strcpy(row.name, name);
    row.interiorType1 = 1;
    insertRow(row);
  }
  void bought(int shopArticleId, int count) {
    IUserShopPurchaseCount row;
    row.userId = kMyUserId;
    row.shopArticleId = shopArticleId;
    row.count = count;
    insertRow(row);
  }
};

// A maximum of 0 or 9999 means unlimited: the article stays listed whatever was bought, and its
// remaining count is reported as 0. Otherwise the remainder is maximum minus purchases, so 3 with
// 2 bought leaves 1. At 3 of 3, or an overshoot such as 5 of 3, the entry is dropped instead of
// showing zero or a negative number.
TEST_F(VothInteriorRulesTest, UnlimitedArticlesAreAlwaysListedAndBoughtUpOnesAreNot) {
  struct Case {
    int max;
    int purchased;
    bool listed;
    int remaining;
  };
  const Case cases[] = {
    { 0, 50, true, 0 }, { 9999, 12000, true, 0 }, { 3, 2, true, 1 }, { 3, 3, false, 0 }, { 3, 5, false, 0 },
    { 1, 0, true, 1 },
  };
  for (const Case& c : cases) {
    R::ShopSource source;
    source.purchasedCount = [&](int) { return c.purchased; };
    source.interiorIdOf = [](int id) { return id + 500; };
    source.interiorRow = anyInterior;
    const std::vector<Data::TVothShopInteriorInfo> entries = R::shopEntriesOf({ articleOf(7, c.max) }, source, {});
    // Being fatal, this check also protects the entries[0] reads below from an empty vector.
    ASSERT_EQ(c.listed ? 1u : 0u, entries.size()) << c.max << " " << c.purchased;
    if (!c.listed) continue;
    EXPECT_EQ(c.remaining, entries[0].remainCount) << c.max;
    EXPECT_EQ(507, entries[0].mMinivothInterior.minivothInteriorId);
  }
}

// purchasedCount is left unassigned because every article here has a maximum of 0, so no listing
// depends on a purchase count.
TEST_F(VothInteriorRulesTest, EntriesNeedAnInteriorAndTakeTheirMarksFromTheLog) {
  R::ShopSource source;
  // Article 2 gets interior id 0, meaning no interior, and article 3 gets 404, which has no master
  // row. Both must vanish, leaving 1, 4 and 5 in their input order.
  source.interiorIdOf = [](int id) { return id == 2 ? 0 : (id == 3 ? 404 : id + 10); };
  source.interiorRow = anyInterior;
  // Only a log entry whose last field is 1 marks an article new. Article 4 has an entry with 0 and
  // article 5 has none, and both come out as not new.
  const std::vector<OShopArticleLog> log = { { 1, 0, 1 }, { 4, 0, 0 } };
  // 60 days sharp is limited, one second more is not.
  const std::vector<MShopArticle> articles = {
    articleOf(1, 0, "2020-06-01T00:00:00", "2020-07-31T00:00:00"), articleOf(2, 0), articleOf(3, 0),
    articleOf(4, 0, "2020-06-01T00:00:00", "2020-07-31T00:00:01"), articleOf(5, 0) };
  const std::vector<Data::TVothShopInteriorInfo> entries = R::shopEntriesOf(articles, source, log);
  ASSERT_EQ(3u, entries.size());
  EXPECT_EQ(1, entries[0].mShopArticle.shopArticleId);
  EXPECT_TRUE(entries[0].isNew);
  EXPECT_TRUE(entries[0].isLimited);
  EXPECT_EQ(4, entries[1].mShopArticle.shopArticleId);
  EXPECT_FALSE(entries[1].isNew);
  EXPECT_FALSE(entries[1].isLimited);
  EXPECT_EQ(5, entries[2].mShopArticle.shopArticleId);
  EXPECT_FALSE(entries[2].isNew);
}

// Covers the same rules with rows in place of lambdas. Article 1 has no purchase row, which counts
// as zero bought, so all 2 remain; article 2 is used up at 2 of 2. The rows are inserted before
// the work object is initialized so that they are there to be read.
TEST_F(VothInteriorRulesTest, TheDatabaseFormReadsPurchasesShopItemsAndInteriors) {
  interior(601, "椅子");
  interior(602, "机");
  shopArticle(articleOf(1, 2), 601);
  shopArticle(articleOf(2, 2), 602);
  shopArticle(articleOf(3, 0), 0);  // no shop item
  bought(2, 2);
  Work::ShopWork work;
  work.initialize(MiniVothUtil::kMiniShopType);
  const std::vector<Data::TVothShopInteriorInfo> entries = R::shopEntries(work, { { 1, 0, 1 } });
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ(601, entries[0].mMinivothInterior.minivothInteriorId);
  EXPECT_STREQ("椅子", entries[0].mMinivothInterior.name);
  EXPECT_EQ(2, entries[0].remainCount);
  EXPECT_TRUE(entries[0].isNew);
}

// Kinds with at least one stored copy come first, then those fully placed, each group by newest
// copy. Kind 10 therefore ends up last although its copy "e" of June 14 is the newest of all. Its
// copies are also not adjacent in the input, so grouping cannot rely on neighbours.
TEST_F(VothInteriorRulesTest, OwnedKindsGroupCopiesAndOrderStoredFirstThenNewest) {
  const std::vector<IUserMinivothInterior> copies = {
    copyOf("a", 10, 3, "2020-06-01T00:00:00"),  // kind 10: every copy placed
    copyOf("b", 20, 0, "2020-06-02T00:00:00"), copyOf("c", 20, 4, "2020-06-10T00:00:00"),
    copyOf("d", 30, 0, "2020-06-05T00:00:00"), copyOf("e", 10, 2, "2020-06-14T00:00:00"),
    copyOf("f", 404, 0, "2020-06-14T00:00:00"),  // no master row
  };
  // A kind is new when its newest copy is later than this time: June 10 for kind 20 and June 14
  // for kind 10 pass, June 5 for kind 30 does not. The stored text reads stored copies over owned
  // ones.
  const long lastSeen = gameTime("2020-06-06T00:00:00");
  const std::vector<Data::TVothInteriorInfo> kinds = R::ownedKindsOf(copies, anyInterior, lastSeen);
  ASSERT_EQ(3u, kinds.size());
  EXPECT_EQ(20, kinds[0].mMinivothInterior.minivothInteriorId);
  EXPECT_EQ(30, kinds[1].mMinivothInterior.minivothInteriorId);
  EXPECT_EQ(10, kinds[2].mMinivothInterior.minivothInteriorId);
  EXPECT_FALSE(kinds[0].isAllPlaced);
  EXPECT_TRUE(kinds[2].isAllPlaced);
  EXPECT_EQ(gameTime("2020-06-10T00:00:00"), kinds[0].latestGetTime);
  EXPECT_TRUE(kinds[0].isNew);
  EXPECT_FALSE(kinds[1].isNew);
  EXPECT_TRUE(kinds[2].isNew);
  EXPECT_EQ("1/2", R::storedText(kinds[0]));
  EXPECT_EQ("0/2", R::storedText(kinds[2]));
}

// With no log row, ownedKinds() records time zero, against which any real acquisition is new. The
// read thus has a side effect, and the log must hold no row of this type beforehand.
TEST_F(VothInteriorRulesTest, TheDeviceFormWritesAMissingLogRowOfTimeZero) {
  interior(601, "椅子");
  insertRow(copyOf("a", 601, 0, "2020-06-10T00:00:00"));
  Data::OMyPageLogData* log = Data::OtherDataManager::sharedManager()->getOMyPageLogData();
  ASSERT_EQ(nullptr, log->getOMyPageLogTime(R::kOwnedNewLogType));
  const std::vector<Data::TVothInteriorInfo> kinds = R::ownedKinds();
  ASSERT_EQ(1u, kinds.size());
  EXPECT_TRUE(kinds[0].isNew);
  ASSERT_NE(nullptr, log->getOMyPageLogTime(R::kOwnedNewLogType));
  EXPECT_EQ(0, log->getOMyPageLogTime(R::kOwnedNewLogType)->logDatetime);
  // The log time now equals the copy's acquisition time. Equality counts as seen, so the
  // comparison has to be strict.
  log->setOMyPageLogTime(OMyPageLogTime { R::kOwnedNewLogType, static_cast<int>(gameTime("2020-06-10T00:00:00")) });
  EXPECT_FALSE(R::ownedKinds()[0].isNew);
}

// Four entries fill a page, and an empty list still has one page, so the text never reads "1/0".
// Offsets grow negative while scrolling; with entries 80 long a page spans 320, so -315 is still
// page 1 and -320 is page 2. A positive overscroll stays on page 1, -1600 is capped at the last
// page, and atEnd selects the last page whatever the offset.
TEST_F(VothInteriorRulesTest, PagesAndThePageText) {
  const std::pair<int, int> counts[] = { { 0, 1 }, { 1, 1 }, { 4, 1 }, { 5, 2 }, { 8, 2 }, { 9, 3 } };
  for (const auto& c : counts) EXPECT_EQ(c.second, R::pageCount(c.first)) << c.first;
  struct Case {
    float offset;
    bool atEnd;
    int pages;
    int page;
  };
  const Case cases[] = {
    { 0, false, 3, 1 }, { 20, false, 3, 1 }, { -79 * 4 + 1, false, 3, 1 }, { -80 * 4, false, 3, 2 },
    { -80 * 4, true, 3, 3 }, { -80 * 20, false, 3, 3 },
  };
  for (const Case& c : cases) EXPECT_EQ(c.page, R::pageOf(c.offset, 80, c.atEnd, c.pages)) << c.offset;
  EXPECT_EQ("1/1", R::pageText(1, R::pageCount(0)));
  EXPECT_EQ("2/2", R::pageText(2, R::pageCount(8)));
}

// Up to five categories fit without scrolling. From six on, the offset is -58 per index: index 5
// gives -290 and index 3 gives -174.
TEST_F(VothInteriorRulesTest, TheCategoryBarScrollsOnlyWhenWiderThanItself) {
  struct Case {
    int count;
    int index;
    int id;
    bool scrolls;
    float offset;
  };
  const Case cases[] = {
    { 4, 3, 7, false, 0 }, { 5, 4, 7, false, 0 }, { 6, 5, 9, true, -290 }, { 7, 3, 5, true, -174 },
    { 7, 0, 0, true, 0 },
  };
  for (const Case& c : cases) {
    const R::CategoryScroll scroll = R::categoryScrollOf(c.count, c.index, c.id);
    EXPECT_EQ(c.scrolls, scroll.scrolls) << c.count;
    EXPECT_FLOAT_EQ(c.offset, scroll.offset) << c.count;
  }
  EXPECT_EQ(2, R::selectedIndexOf({ 0, 1, 4, 6 }, 4));
  // An id that is not in the list falls back to the first index, not to the nearest id.
  EXPECT_EQ(0, R::selectedIndexOf({ 0, 1, 4, 6 }, 5));
}

// The article's times are Japanese time and are converted to the machine's zone: 09:05 becomes
// 00:05 under UTC. Month and day are written without leading zeros, hour and minute with them. The
// inner block ends the Tokyo setting before the UTC one begins.
TEST_F(VothInteriorRulesTest, DeadlinesAreWrittenInTheMachinesLocalTime) {
  const MShopArticle article = articleOf(1, 0, "2020-06-01T00:00:00", "2020-07-01T09:05:00");
  {
    testsupport::ScopedTimeZone tokyo("Asia/Tokyo");
    EXPECT_EQ("2020年7月1日09:05まで購入可能", R::purchaseDeadlineText(article));
    EXPECT_EQ("【2020年7月1日09:05まで購入可能】", R::detailDeadlineText(article));
  }
  testsupport::ScopedTimeZone utc("UTC");
  EXPECT_EQ("2020年7月1日00:05まで購入可能", R::purchaseDeadlineText(article));
}

// The span runs from now to the end, not from the start of sale. Sixty days after June 15 12:00 is
// August 14 12:00, which is already excluded, while one second earlier is shown. An end equal to
// now counts as ended.
TEST_F(VothInteriorRulesTest, TheDeadlineShowsWhileOnSaleAndEndingWithinSixtyDays) {
  const long now = gameTime(userdatatest::kNowText);  // 2020-06-15 12:00
  struct Case {
    const char* start;
    const char* end;
    bool shown;
  };
  const Case cases[] = {
    { "2020-06-01T00:00:00", "2020-08-14T11:59:59", true },
    { "2020-06-01T00:00:00", "2020-08-14T12:00:00", false },
    { "2020-06-16T00:00:00", "2020-06-30T00:00:00", false },  // not yet on sale
    { "2020-06-01T00:00:00", "2020-06-15T12:00:00", false },  // ended
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, R::showsDeadline(articleOf(1, 0, c.start, c.end), now)) << c.end;
}

// The first flag takes precedence: when it is true the present text appears even though the second
// is true as well. Only when it is false does the second choose between placed in the room and put
// into storage.
TEST_F(VothInteriorRulesTest, ThePurchaseResultTextByCase) {
  EXPECT_STREQ("購入したインテリアは\nプレゼントへ送られました。", R::purchaseResultText(true, true));
  EXPECT_STREQ("購入したインテリアは\n部屋に配置されています。", R::purchaseResultText(false, true));
  EXPECT_STREQ("購入したインテリアは\n所持インテリアに収納されています。", R::purchaseResultText(false, false));
}

}  // namespace
}  // namespace minivothtest
