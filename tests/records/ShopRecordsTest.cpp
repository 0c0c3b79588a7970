// @file The shop, paid-currency store, costume box and item-use story records decoded from reply fixtures.
#include "Classes/Work/WorkParameter.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using ShopRecordsTest = RecordTest;

// Decodes purchase, store, costume box and item-use replies and checks the filled records, above
// all when a record already holds data. Tests load a record with leftovers, or decode into it
// twice, and then expect the new reply's contents alone. They also pin conversions between numbers
// and text, and what a null list element becomes: a zeroed row in the product and sale lists, but
// the end of the age list.
TEST_F(ShopRecordsTest, PurchaseReadsMoneyGiftsAndTheMiniRoomSlip) {
  Work::AShopParam purchase;
  // Two leftover items and a set flag go in first; the checks at the end of this block expect the
  // decode to clear both.
  purchase.userItemList.resize(2);
  purchase.hasMinivothMoney = true;
  WorkParameter::getAShopParamFromCCDictionary(fixture("shop_purchase.json"), &purchase);
  EXPECT_EQ(300, purchase.maxWarehouseCardNum);
  EXPECT_EQ(40, purchase.userPurchaseCount.shopArticleId);
  EXPECT_EQ(900, purchase.userMoney.coin);
  EXPECT_EQ(-1, purchase.userMoney.paidGold);
  ASSERT_EQ(1u, purchase.userGiftList.size());
  // The 32 bytes include the terminator, so at most 31 characters of an id are kept.
  EXPECT_EQ(31u, std::string(purchase.userGiftList[0].userGiftId).size()) << "cut to its 32 bytes";
  EXPECT_STREQ("2020/12/31", purchase.userGiftList[0].LimitData);
  EXPECT_TRUE(purchase.userItemList.empty()) << "no item list: empty, whatever the record held";
  EXPECT_FALSE(purchase.hasMinivothMoney);

  const Work::MinivothShopPurchaseResult& slip = purchase.minivothPurchaseSlip;
  // The slip is a nested record, and this flag tells whether the reply carried one.
  EXPECT_TRUE(slip.present);
  ASSERT_EQ(2u, slip.minivothCharacterList.size());
  EXPECT_EQ(3, slip.minivothCharacterList[0].count);
  // The flag tells whether the nested communication was read; the second character below has none.
  // Look at it before using minivothCommunication.
  EXPECT_TRUE(slip.minivothCharacterList[0].hasCommunication);
  EXPECT_EQ(8, slip.minivothCharacterList[0].minivothCommunication.minivothCommunicationId);
  // The outer parentheses are needed: without them the preprocessor would split the macro's
  // arguments at the comma inside the braces.
  EXPECT_EQ((std::vector<int> { 4, 5 }), slip.minivothCharacterList[0].minivothGimmickIdList);
  EXPECT_FALSE(slip.minivothCharacterList[1].hasCommunication);
  EXPECT_EQ("item-1", slip.minivothItemList[0].userMinivothItemId);
  EXPECT_TRUE(slip.minivothInteriorList[0].reverseFlg);
  EXPECT_EQ(-1, slip.minivothInteriorList[0].positionType);
}

// The first reply fills both lists, the second just the items. Item 3 must replace item 1 instead
// of joining it, and the interior list must end up empty even though the second reply does not
// mention it.
TEST_F(ShopRecordsTest, PurchaseSlipDecodedTwiceHoldsOnlyTheSecondReplysLists) {
  Work::MinivothShopPurchaseResult slip;
  WorkParameter::getShopMinivothPurchaseResultFromCCDictionary(
      reply("{\"minivothItemList\":[{\"minivothItemId\":1}],\"minivothInteriorList\":[{\"minivothInteriorId\":2}]}"),
      &slip);
  WorkParameter::getShopMinivothPurchaseResultFromCCDictionary(
      reply("{\"minivothItemList\":[{\"minivothItemId\":3}]}"), &slip);
  ASSERT_EQ(1u, slip.minivothItemList.size());
  EXPECT_EQ(3, slip.minivothItemList[0].minivothItemId);
  EXPECT_TRUE(slip.minivothInteriorList.empty());
}

// One reply with nulls in four lists: products, sales, a sale's own products, and ages. The first
// three keep an entry for the null, so their sizes match the reply; the age list does not.
TEST_F(ShopRecordsTest, StoreListAddsAZeroedProductForANullElement) {
  Work::AGoldStoreListParam store;
  WorkParameter::getAGoldStoreListParamFromCCDictionary(
      reply("{\"goldMaxHoldCount\":99999,\"mandroidStoreProductList\":[{\"productId\":1,\"storeProductId\":\"gold_1\","
            "\"purchasePrice\":120},null],\"goldSaleInfo\":[{\"saleType\":2,\"imgPath\":\"sale.png\","
            "\"mandroidStoreProductList\":[null]},null],\"goldSaleFlg\":1,"
            "\"ageAuthorizationInfo\":{\"authorizationRequiredFlg\":true,\"age\":17,"
            "\"targetAgeInfoList\":[{\"targetAgeId\":1,\"age\":15,\"monthlyPurchaseLimit\":5000},null,{\"age\":20}]}}"),
      &store);
  EXPECT_EQ(99999, store.goldMaxHoldCount);
  ASSERT_EQ(2u, store.mandroidStoreProductList.size());
  EXPECT_STREQ("gold_1", store.mandroidStoreProductList[0].storeProductId);
  EXPECT_EQ(120, store.mandroidStoreProductList[0].purchasePrice);
  EXPECT_EQ(0, store.mandroidStoreProductList[1].productId) << "a zeroed row in the null's place";
  ASSERT_EQ(2u, store.goldSaleInfo.size());
  EXPECT_EQ("sale.png", store.goldSaleInfo[0].imgPath);
  // This sale's product list is a lone null, which still yields one zeroed product and not an
  // empty list.
  ASSERT_EQ(1u, store.goldSaleInfo[0].mandroidStoreProductList.size());
  EXPECT_EQ(0, store.goldSaleInfo[1].saleType) << "an empty sale in the null's place";
  // The reply sends the number 1, which must read as true.
  EXPECT_TRUE(store.goldSaleFlg);
  EXPECT_TRUE(store.ageAuthorizationInfo.authorizationRequiredFlg);
  // Three elements are sent with a null second, so only the entry for age 15 is kept and the one
  // for age 20 is lost.
  ASSERT_EQ(1u, store.ageAuthorizationInfo.targetAgeInfoList.size()) << "the age list ends at its gap";
  EXPECT_EQ(5000, store.ageAuthorizationInfo.targetAgeInfoList[0].monthlyPurchaseLimit);
}

// In the reply existsBoxRewardList stands beside costumeBox, but the decoded list is stored inside
// the record's costumeBox. It must not mix with boxRewardList: the same character has a count of 2
// there and 1 in the list of what is left.
TEST_F(ShopRecordsTest, CostumeBoxKeepsTheRewardsStillInTheBoxApart) {
  Work::ApiCostumeBoxDrawParam draw;
  WorkParameter::getApiCostumeBoxDrawParamFromCCDictionary(
      reply("{\"costumeBox\":{\"costumeBoxId\":3,\"costumeBoxName\":\"春の箱\",\"boxRewardList\":[{\"characterId\":1,"
            "\"costumeName\":\"制服\",\"count\":2}]},\"existsBoxRewardList\":[{\"characterId\":1,\"count\":1}],"
            "\"drawResultList\":[{\"characterId\":1,\"costumeName\":\"制服\",\"count\":1}],"
            "\"pickUpCostume\":{\"characterId\":1,\"costumeType\":2,\"poseType\":3},"
            "\"userCostumeList\":[{\"userId\":1,\"characterId\":1,\"costumeType\":2,\"poseType\":3}]}"),
      &draw);
  EXPECT_EQ("春の箱", draw.costumeBox.costumeBoxName);
  ASSERT_EQ(1u, draw.costumeBox.boxRewardList.size());
  EXPECT_EQ(2, draw.costumeBox.boxRewardList[0].count);
  ASSERT_EQ(1u, draw.costumeBox.existsBoxRewardList.size());
  EXPECT_EQ(1, draw.costumeBox.existsBoxRewardList[0].count);
  // The remaining reward is sent without a name, and it stays empty instead of being filled in
  // from the matching box reward.
  EXPECT_EQ("", draw.costumeBox.existsBoxRewardList[0].costumeName);
  EXPECT_EQ("制服", draw.drawResultList[0].costumeName);
  EXPECT_EQ(3, draw.pickUpCostume.poseType);
  ASSERT_EQ(1u, draw.userCostumeList.size());
  EXPECT_EQ(2, draw.userCostumeList[0].costumeType);

  Work::ApiCostumeBoxTopParam top;
  WorkParameter::getApiCostumeBoxTopParamFromCCDictionary(
      reply("{\"costumeBox\":{\"costumeBoxId\":4},\"existsBoxRewardList\":[{\"characterId\":7}]}"), &top);
  EXPECT_EQ(4, top.costumeBox.costumeBoxId);
  // The top reply has the same layout, so its list too moves into the box record.
  EXPECT_EQ(7, top.costumeBox.existsBoxRewardList[0].characterId);
}

TEST_F(ShopRecordsTest, ProductListAndItemUseStoryStartAfresh) {
  Work::ShopProductList products;
  // Two leftover conditions meet an empty list in the reply, which must clear them.
  products.conditionList.resize(2);
  WorkParameter::getShopProductListFromCCDictionary(
      reply("{\"guild\":{\"guildId\":5},\"shopArticleIdList\":[3,\"4\",5.5],\"conditionList\":[]}"), &products);
  // The guild id arrives as the number 5 and is held as text.
  EXPECT_STREQ("5", products.guild.guildId);
  // The three elements are a number, a quoted number and a fraction; "4" is parsed and 5.5 loses
  // its fraction, giving 3, 4, 5.
  EXPECT_EQ((std::vector<int> { 3, 4, 5 }), products.shopArticleIdList);
  EXPECT_TRUE(products.conditionList.empty());

  Work::AUserItemUseNovelParam novel;
  // This id is set before the decode, and the reply has no raidNovel, so the 0 expected below
  // shows that the old value was wiped.
  novel.raidNovel.novelId = 9;
  WorkParameter::getAUserItemUseNovelParamFromCCDictionary(
      reply("{\"itemId\":1,\"eventType\":3,\"produceRankingPointNovel\":{\"rankingPoint\":500,\"novelId\":12}}"), &novel);
  EXPECT_EQ(0, novel.raidNovel.novelId) << "the record starts afresh";
  EXPECT_EQ(500, novel.produceRankingPointNovel.rankingPoint);
  // A count missing from the reply reads -1, while the absent nested raidNovel above keeps its id
  // at 0.
  EXPECT_EQ(-1, novel.count);
}

}  // namespace
