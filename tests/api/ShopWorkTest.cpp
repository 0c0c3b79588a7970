// @file The shop work object: sale windows in Japan time, what is new, purchases and product lists over loopback.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "data/user/IUserMiniVothData.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/IUserMoney.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/ItemDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/ShopDataWork.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/api/WorkAnswers.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::ShopWork;

// Checks the shop work object in two ways: sale windows and "new" marks are computed from rows the
// tests insert and a game clock they set, while purchases and product lists travel over loopback.
// For the network tests the order matters as much as the result, so the onResponse hook reads the
// stored data at the moment the screen is told. Tables and the clock must be ready before
// initialize() or a request, because both decide what is on sale.
constexpr int kPurchase = 139;
constexpr int kProductList = 140;
constexpr int kPlayer = 501;

// The times are read as Japan time. They are copied without a length check, so they must fit the
// row's fixed fields, as the 19 characters of "2024-04-01T00:00:00" do.
MShopArticle article(int articleId, const char* start, const char* end) {
  MShopArticle row;
  row.shopArticleId = articleId;
  std::strcpy(row.startDatetime, start);
  std::strcpy(row.endDatetime, end);
  return row;
}

// Links one article to one shop. An article can have rows in several shops, as article 5 does in
// the sale window test.
MShopDisplay display(int shopType, int articleId) {
  MShopDisplay row;
  row.shopType = shopType;
  row.shopArticleId = articleId;
  return row;
}

MShop shop(int shopType) {
  MShop row;
  row.shopType = shopType;
  return row;
}

// Keeps the order of the list, so comparing ids also checks the order in which articles are shown.
std::vector<int> idsOf(const std::vector<MShopArticle>& articles) {
  std::vector<int> ids;
  for (const MShopArticle& row : articles) ids.push_back(row.shopArticleId);
  return ids;
}

// Goes through the Japan time parser and not the machine's zone, so the result does not depend on
// the New York setting of the fixture.
long gameTime(const char* text) { return ZelvothTime::getTimeFromAPIFormatJST(text); }

// The shop tables empty, the machine in New York, the game clock set by each test.
class ShopWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // New York is 13 hours behind Japan in April. A window end of 2024-04-30T23:59:59 read as
    // local time would fall at 12:59:59 on May 1 in Japan, and article 5 would wrongly still be on
    // sale at midnight.
    m_clock->setTimeZone("America/New_York");
    testsupport::createMasterTable<MShop>();
    testsupport::createMasterTable<MShopArticle>();
    testsupport::createMasterTable<MShopDisplay>();
    testsupport::createMasterTable<MShopItem>();
    testsupport::createMasterTable<IUserShopPurchaseCount>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserMinivothMoney>();
    testsupport::createMasterTable<IUserMinivothCharacter>();
    testsupport::createMasterTable<IUserMinivothItem>();
    testsupport::createMasterTable<IUserMinivothInterior>();
  }
  static void setNow(const char* text) { ZelvothTime::sharedTime()->setNowTimeServer(text); }
  // Records when a shop was last shown. Log types are numbered apart from shop types: with log
  // type 9 stored, shop 9 still counts as never shown until type 10 is stored too.
  static void logShown(int logType, const char* text) {
    OMyPageLogTime row;
    row.logType = logType;
    row.logDatetime = static_cast<int>(gameTime(text));
    Data::OtherDataManager::sharedManager()->getOMyPageLogData()->setOMyPageLogTime(row);
  }
  // Gives -1 when there is no row, which keeps "never booked" apart from a stored count of 0.
  int bought(int articleId) {
    IUserShopPurchaseCount row;
    return m_work.getUserShop(&row, kPlayer, articleId) ? row.count : -1;
  }

  apitest::WorkAnswers m_answers;
  ShopWork m_work;
};

TEST_F(ShopWorkTest, TheSaleWindowIsReadInJapanTimeWithItsLastSecond) {
  testsupport::insertRow(article(5, "2024-04-01T00:00:00", "2024-04-30T23:59:59"));
  testsupport::insertRow(article(6, "2024-01-01T00:00:00", "2024-12-31T00:00:00"));
  // Display order is the order of the shop's display rows.
  testsupport::insertRow(display(1, 6));
  testsupport::insertRow(display(2, 5));
  testsupport::insertRow(display(1, 5));
  // This is the last second of article 5's window, and the end counts as on sale. One second later
  // only article 6 is left.
  setNow("2024-04-30T23:59:59");
  m_work.initialize(1);
  EXPECT_EQ((std::vector<int>{ 6, 5 }), idsOf(m_work.getMShopArticleList()));
  setNow("2024-05-01T00:00:00");
  // The list is built by initialize(), so it has to run again after the clock has moved.
  m_work.initialize(1);
  EXPECT_EQ(std::vector<int>{ 6 }, idsOf(m_work.getMShopArticleList()));
}

TEST_F(ShopWorkTest, AnArticleIsNewWhenItStartedAfterItWasLastSeen) {
  const MShopArticle april = article(5, "2024-04-01T00:00:00", "2024-04-30T23:59:59");
  setNow("2024-04-15T12:00:00");
  // The start on April 1 is later than the last look on March 31, so the article is new; a last
  // look on April 2 makes it old.
  EXPECT_TRUE(ShopWork::isShopArticleNew(&april, gameTime("2024-03-31T00:00:00")));
  EXPECT_FALSE(ShopWork::isShopArticleNew(&april, gameTime("2024-04-02T00:00:00")));
  setNow("2024-05-02T00:00:00");
  EXPECT_FALSE(ShopWork::isShopArticleNew(&april, gameTime("2024-03-31T00:00:00"))) << "outside its window";
  EXPECT_FALSE(ShopWork::isShopArticleNew(nullptr, 0));
}

TEST_F(ShopWorkTest, TheHomeBadgeLooksAtEveryShopAgainstItsLogTime) {
  for (int type : { 1, 5, 8, 9 }) testsupport::insertRow(shop(type));
  testsupport::insertRow(article(1, "2024-04-01T00:00:00", "2024-05-31T00:00:00"));
  testsupport::insertRow(article(8, "2024-04-10T00:00:00", "2024-05-31T00:00:00"));
  testsupport::insertRow(article(9, "2024-04-05T00:00:00", "2024-05-31T00:00:00"));
  // The chip shop has a screen of its own: its newer article counts for no badge.
  testsupport::insertRow(article(50, "2024-04-20T00:00:00", "2024-05-31T00:00:00"));
  testsupport::insertRow(display(1, 1));
  testsupport::insertRow(display(8, 8));
  testsupport::insertRow(display(9, 9));
  testsupport::insertRow(display(5, 50));
  setNow("2024-04-25T00:00:00");
  EXPECT_TRUE(ShopWork::isAriicleNewAllShop()) << "no shop was ever shown";
  logShown(101, "2024-04-15T00:00:00");
  logShown(9, "2024-04-15T00:00:00");
  EXPECT_TRUE(ShopWork::isAriicleNewAllShop()) << "the mini shop was never shown";
  // A last look of 0 lies before every start time, so any article on sale in that shop is new.
  EXPECT_TRUE(ShopWork::isShopArticleNew(9, 0));
  logShown(10, "2024-04-15T00:00:00");
  // All three shops now have a last look of April 15, and their articles began on April 1, 10 and
  // 5. Article 50 began on April 20 and would raise the badge if shop 5 were counted.
  EXPECT_FALSE(ShopWork::isAriicleNewAllShop());
  EXPECT_FALSE(ShopWork::isShopArticleNew(9, gameTime("2024-04-15T00:00:00")));
}

TEST_F(ShopWorkTest, AnArticlesShopItemsAreItsOwn) {
  MShopItem first;
  first.shopArticleId = 5;
  first.shopItemId = 100;
  MShopItem other = first;
  other.shopArticleId = 6;
  other.shopItemId = 200;
  MShopItem second = first;
  second.shopItemId = 101;
  // The row of article 6 goes in between the two of article 5, so the lookup has to filter by
  // article and still keep the order 100, 101.
  for (const MShopItem& row : { first, other, second }) testsupport::insertRow(row);
  const std::vector<MShopItem> items = Data::ShopDataWork().getMShopItemList(5);
  ASSERT_EQ(2u, items.size());
  EXPECT_EQ(100, items[0].shopItemId);
  EXPECT_EQ(101, items[1].shopItemId);
}

// The count starts at 1 and each purchase buys 2, so the table must read 3 after the first answer
// and 5 after the second. Neither reply contains a purchase count, which means the client adds the
// amount it asked for.
TEST_F(ShopWorkTest, APurchaseIsBookedBeforeTheAnswer) {
  IUserShopPurchaseCount once;
  once.userId = kPlayer;
  once.shopArticleId = 5;
  once.count = 1;
  testsupport::insertRow(once);
  m_server.queueReply(pathOf(kPurchase), LoopbackReply::json(okReply(
      "\"userMoney\":{\"userId\":501,\"coin\":900,\"freeGold\":10},\"userGiftList\":[{\"userGiftId\":\"g1\"}],"
      "\"userItemList\":[{\"userId\":501,\"itemId\":3,\"count\":4}]")));
  m_server.queueReply(pathOf(kPurchase),
                      LoopbackReply::json(okReply("\"userGiftList\":[],\"minivothMoney\":{\"miniCoin\":70}")));
  int boughtSeen = -1;
  // Reads the table inside the callback. Still finding 1 there would mean that the screen was told
  // before the purchase was booked.
  m_answers.onResponse = [&] { boughtSeen = bought(5); };

  m_work.ApiRequest(1, 5, 2, &m_answers);
  // The flag is set by sending, before any answer has been pumped.
  EXPECT_EQ(ShopWork::kResponsePurchase, m_work.getResponseFlag());
  pump();
  EXPECT_EQ(3, boughtSeen);
  const IUserMoney money = *Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserMoney();
  EXPECT_EQ(900, money.coin);
  EXPECT_EQ(10, money.freeGold);
  IUserConsumeItem item;
  ASSERT_TRUE(Data::ItemDataWork().getIUserConsumeItem(&item, kPlayer, 3));
  EXPECT_EQ(4, item.count);
  // The first reply lists one gift. The second sends an empty list, which must turn the flag off
  // again.
  EXPECT_TRUE(m_work.isPresentBox());
  CCDictionary* body = bodyOf(pathOf(kPurchase));
  EXPECT_EQ(1.0, apitest::numberOf(body, "shopType"));
  EXPECT_EQ(5.0, apitest::numberOf(body, "shopArticleId"));
  EXPECT_EQ(2.0, apitest::numberOf(body, "count"));

  // The answer announced data versions the device lacks; the next request is to go straight out.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequest(1, 5, 2, &m_answers);
  pump();
  EXPECT_EQ(5, bought(5));
  EXPECT_FALSE(m_work.isPresentBox());
  const std::vector<IUserMinivothMoney> miniMoney = Data::MiniVothDataWork().getIUserMinivothMoneyListAll();
  ASSERT_EQ(1u, miniMoney.size());
  // The reply's money part names no user, so the player's id has to be filled in before the row is
  // stored.
  EXPECT_EQ(kPlayer, miniMoney[0].userId);
  EXPECT_EQ(70, miniMoney[0].miniCoin);
  EXPECT_EQ((std::vector<std::string>{ "response", "response" }), m_answers.events);
}

TEST_F(ShopWorkTest, AMiniRoomPurchaseSlipIsCachedBeforeTheAnswer) {
  m_server.setReply(pathOf(kPurchase), LoopbackReply::json(okReply(
      "\"userGiftList\":[],\"minivothPurchaseSlip\":{"
      "\"minivothCharacterList\":[{\"minivothCharacterId\":4,\"level\":1}],"
      "\"minivothItemList\":[{\"userMinivothItemId\":\"ui-1\",\"minivothItemId\":8}],"
      "\"minivothInteriorList\":[{\"userMinivothInteriorId\":\"in-1\",\"minivothInteriorId\":9}]}")));
  bool cached = false;
  // All three lookups run inside the callback, so the slip must already be stored when the screen
  // hears of it. The reply gives the character no count and the item no user; the stored rows must
  // hold a count of 1 and the player's id.
  m_answers.onResponse = [&] {
    Data::MiniVothDataWork rooms;
    IUserMinivothCharacter character;
    IUserMinivothItem item;
    IUserMinivothInterior interior;
    cached = rooms.getIUserMinivothCharacter(kPlayer, 4, &character) && character.count == 1 &&
             rooms.getIUserMinivothItem("ui-1", &item) && item.minivothItemId == 8 && item.userId == kPlayer &&
             rooms.getIUserMinivothInterior("in-1", &interior) && interior.minivothInteriorId == 9;
  };
  m_work.ApiRequest(10, 5, 1, &m_answers);
  pump();
  EXPECT_TRUE(cached);
}

TEST_F(ShopWorkTest, AProductListKeepsTheKnownArticlesOnSale) {
  // The answer's time (2024-05-01 12:00 in Japan) decides what is on sale.
  testsupport::insertRow(article(3, "2024-04-01T00:00:00", "2024-05-31T00:00:00"));
  testsupport::insertRow(article(5, "2024-04-01T00:00:00", "2024-05-31T00:00:00"));
  testsupport::insertRow(article(7, "2024-04-01T00:00:00", "2024-04-30T23:59:59"));
  // Article 99 has no row and article 7 ended on April 30, so 5 and 3 remain, in the server's
  // order and not sorted by id. The guild manager and getShopProductList() keep all four ids.
  m_server.setReply(pathOf(kProductList), LoopbackReply::json(okReply("\"shopArticleIdList\":[5,99,3,7]")));
  std::vector<int> listedSeen;
  std::vector<int> managerSeen;
  m_answers.onResponse = [&] {
    listedSeen = idsOf(m_work.getMShopArticleList());
    managerSeen = GuildManager::sharedManager()->getApiShopProductListParam().shopArticleIdList;
  };
  m_work.ApiRequestProductList(11, &m_answers);
  pump();
  EXPECT_EQ((std::vector<int>{ 5, 3 }), listedSeen);
  EXPECT_EQ((std::vector<int>{ 5, 99, 3, 7 }), managerSeen) << "the guild manager holds the list before the screen hears";
  EXPECT_EQ(ShopWork::kResponseProductList, m_work.getResponseFlag());
  EXPECT_EQ((std::vector<int>{ 5, 99, 3, 7 }), m_work.getShopProductList().shopArticleIdList);
  EXPECT_EQ(11.0, apitest::numberOf(bodyOf(pathOf(kProductList)), "shopType"));
  EXPECT_EQ((std::vector<int>{ 5, 99, 3, 7 }),
            GuildManager::sharedManager()->getApiShopProductListParam().shopArticleIdList)
      << "the guild shop reads the whole list";
  // The manager is shared by the whole process, so it is released here to keep this list from
  // reaching later tests.
  GuildManager::releaseManager();
}

TEST_F(ShopWorkTest, SixFailuresInARowEndOnTheTitleWithTheRoadsText) {
  m_server.setReply(pathOf(kProductList), LoopbackReply::error(500));
  // The screen sends the request again after each failure, as its retry button would.
  m_answers.onFailed = [this] { m_work.ApiRequestProductList(11, &m_answers); };
  m_work.ApiRequestProductList(11, &m_answers);
  pump(10);
  // Six sends are the one made by the test and five repeats from onFailed. This work object does
  // not repeat by itself; the screen does, and the count has to carry over from one request to the
  // next.
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kProductList)));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  // The text is matched only up to the opening bracket, which leaves open what follows it.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("SceneManager: error popup [] 通信エラーが発生しました。 ("));
}

TEST_F(ShopWorkTest, AMaintenanceAnswerIsLeftToTheCommonHandling) {
  // Queued replies are used in order, so the first request meets maintenance and the second the
  // sold-out refusal. The first must give the screen no event at all, while code 20001 reaches it
  // as an error with the server's message.
  m_server.queueReply(pathOf(kProductList),
                      LoopbackReply::json(codeReply(10000, "\"maintenance\":{\"message\":\"m\"}")));
  m_server.queueReply(pathOf(kProductList),
                      LoopbackReply::json(codeReply(20001, "\"errorMessage\":\"売り切れです\"")));
  m_work.ApiRequestProductList(11, &m_answers);
  pump();
  EXPECT_TRUE(m_answers.events.empty());
  // The answer announced data versions the device lacks; the next request is to go straight out.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequestProductList(11, &m_answers);
  pump();
  EXPECT_EQ(std::vector<std::string>{ "error" }, m_answers.events);
  EXPECT_EQ("売り切れです", m_answers.errorMessage);
}

}  // namespace
