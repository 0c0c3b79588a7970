// @file Tests of the coupon, invitation and shop facades over their master rows and the player's rows.
#include <cstring>
#include <tuple>
#include <vector>

#include "data/work/CouponDataWork.h"
#include "data/work/ShopDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

// Checks which coupon campaigns run at the test clock, which coupons a player has redeemed, and
// how shop articles, displays and purchase counts are found. Each test creates the tables it
// needs, inserts rows and only then asks a facade. Player rows are also written through the facade
// and read back through it, which shows whether a setter adds a row or replaces one.
MCouponCampaign couponCampaign(int id, const char* start, const char* end) {
  MCouponCampaign row;
  row.couponCampaignId = id;
  std::strcpy(row.startDatetime, start);
  std::strcpy(row.endDatetime, end);
  return row;
}

class CouponShopDataWorkTest : public UserDataTest {};

// The end second is outside the period and the start second inside, so at 12:00:00 only campaign 2
// runs. One second later campaign 3 joins it.
TEST_F(CouponShopDataWorkTest, RunningCouponCampaignsAndRedeemedCoupons) {
  createMasterTable<MCouponCampaign>();
  createMasterTable<IUserCoupon>();
  insertRow(couponCampaign(1, "2020-06-01T00:00:00", "2020-06-15T12:00:00"));  // ended this second
  insertRow(couponCampaign(2, "2020-06-01T00:00:00", "2020-06-30T00:00:00"));
  insertRow(couponCampaign(3, "2020-06-15T12:00:01", "2020-06-30T00:00:00"));
  IUserCoupon redeemed;
  redeemed.userId = kMyUserId;
  redeemed.couponCampaignId = 2;
  std::strcpy(redeemed.couponCodeId, "SPRING");
  insertRow(redeemed);

  Data::CouponDataWork work;
  std::vector<MCouponCampaign> running = work.getCouponCampaign();
  ASSERT_EQ(1u, running.size());
  EXPECT_EQ(2, running[0].couponCampaignId);
  advanceSeconds(1);
  EXPECT_EQ(2u, work.getCouponCampaign().size());

  IUserCoupon found;
  ASSERT_TRUE(work.getIUserCoupon(&found, kMyUserId, 2));
  EXPECT_STREQ("SPRING", found.couponCodeId);
  // A null target turns the lookup into a plain existence check: false here, and true for the same
  // key once the setter has added the coupon.
  EXPECT_FALSE(work.getIUserCoupon(nullptr, kMyUserId, 3));
  redeemed.couponCampaignId = 3;
  EXPECT_TRUE(work.setIUserCoupon(redeemed));
  EXPECT_TRUE(work.getIUserCoupon(nullptr, kMyUserId, 3));
  EXPECT_TRUE(work.getIUserCoupon(nullptr, kMyUserId, 2));
}

TEST_F(CouponShopDataWorkTest, ShopArticlesDisplaysAndPurchaseCounts) {
  createMasterTable<MShopArticle>();
  createMasterTable<MShopDisplay>();
  createMasterTable<MShopSceneArticle>();
  createMasterTable<IUserShopPurchaseCount>();
  MShopArticle article;
  article.shopArticleId = 40;
  article.price = 300;
  insertRow(article);
  // One article is displayed in two shop types, so the display lookup must match type and article
  // together; internalNo 5 identifies the row of type 9.
  for (const auto& [type, articleId, internalNo] : std::vector<std::tuple<int, int, int>> { { 8, 40, 2 }, { 9, 40, 5 } }) {
    MShopDisplay display;
    display.shopType = type;
    display.shopArticleId = articleId;
    display.internalNo = internalNo;
    insertRow(display);
  }
  for (int scene : { 1, 2, 1 }) {
    MShopSceneArticle sceneArticle;
    sceneArticle.shopSceneType = scene;
    insertRow(sceneArticle);
  }

  Data::ShopDataWork work;
  MShopArticle found;
  ASSERT_TRUE(work.getMShopArticle(40, &found));
  EXPECT_EQ(300, found.price);
  // The two overloads take id and target in opposite order.
  EXPECT_FALSE(work.getMShopArticle(&found, 41));
  MShopDisplay display;
  ASSERT_TRUE(work.getMShopDisplayByArticleId(&display, 9, 40));
  EXPECT_EQ(5, display.internalNo);
  EXPECT_EQ(2u, work.getMShopSceneArticleListWith(1).size());

  IUserShopPurchaseCount bought;
  bought.userId = kMyUserId;
  bought.shopArticleId = 40;
  bought.count = 1;
  work.setIUserShopPurchaseCount(bought);
  bought.count = 2;
  // The second write has the same player and article and replaces the first: the count reads 2,
  // not the sum 3, and one row remains.
  work.setIUserShopPurchaseCount(bought);
  ASSERT_TRUE(work.getIUserShopPurchaseCount(&bought, kMyUserId, 40));
  EXPECT_EQ(2, bought.count);
  EXPECT_EQ(1u, work.getIUserShopPurchaseCountListAll().size());
}

}  // namespace
}  // namespace userdatatest
