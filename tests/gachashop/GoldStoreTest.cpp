// @file The paid-currency store against the loopback server: the store list in the holder, its
// rows, the credit of a purchase, and the product list popup's purchase round trip.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "Classes/Work/GoldStoreWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/ccb/parts/gacha/CCBPartsCellBuyGold.h"
#include "Classes/ccb/parts/gacha/CCBPartsCellBuyGoldBeginnerBanner.h"
#include "Classes/ccb/parts/gacha/CCBPartsCellGoldLimitAmount.h"
#include "Classes/ccb/parts/gacha/CCBPartsCellGoldLimitSetting.h"
#include "Classes/ccb/parts/gacha/CCBPartsPopupPaymentProductList.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/gacha/CCBPartsPopupPaymentProductListDelegate.h"
#include "Classes/ccb/scene/gacha/GachaFeature.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/goldstore/MGoldStoreData.h"
#include "data/user/IUserMoney.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "platform/InAppPurchaseManager.h"
#include "platform/JavaClassNames.h"
#include "platform/NativeBridgeEntries.h"
#include "tests/gachashop/GachaShopTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace gachashoptest {
namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GoldStoreWork;
using Row = CCBPartsListPopupTableView;

// The store id doubles as the name, and the price is the same for every product. Mind the order:
// the display number comes before the gold amounts in the parameters but after them in the text. A
// text beyond 511 characters would be cut and no longer parse.
std::string product(const char* storeId, int productId, int dispNo, int paid, int free) {
  char text[512];
  std::snprintf(text, sizeof text,
                "{\"productId\":%d,\"storeProductId\":\"%s\",\"name\":\"%s\",\"purchasePrice\":120,"
                "\"paidGameMoney\":%d,\"freeGameMoney\":%d,\"dispNo\":%d,\"description\":\"\"}",
                productId, storeId, storeId, paid, free, dispNo);
  return text;
}

// Products A (display number 2), B (1) and a sale holding C, with an age record.
std::string storeAnswer(const std::string& age = "{\"authorizationRequiredFlg\":false}",
                        const std::string& extra = std::string()) {
  // `extra` is appended right behind the age record, so a text passed there has to start with its
  // own comma. A comes before B here although its display number is higher, which lets a test see
  // the sorting.
  return okReply("\"mandroidStoreProductList\":[" + product("gold_a", 1, 2, 100, 0) + "," +
                 product("gold_b", 2, 1, 10, 2) + "],\"goldSaleInfo\":[{\"saleType\":2,\"mandroidStoreProductList\":[" +
                 product("gold_c", 3, 1, 50, 20) + "]}],\"ageAuthorizationInfo\":" + age + extra);
}

std::vector<std::string> storeIds(const std::vector<MIosStoreProduct>& products) {
  std::vector<std::string> ids;
  for (const MIosStoreProduct& p : products) ids.emplace_back(p.storeProductId);
  return ids;
}

// One object serves as delegate of both the list request and the popup. Only successes are
// counted; a failed request shows up as an answer that is missing from the count.
class RecordingDelegate : public Work::WorkResponseDelegate, public CCBPartsPopupPaymentProductListDelegate {
 public:
  void ApiConnectResponse() override { ++answers; }
  void ApiConnectResponseWithError(CCDictionary*) override {}
  void ApiConnectFailed() override {}
  void ApiConnectRetryError() override {}
  void paymentSuccess() override { ++successes; }
  int answers { 0 };
  int successes { 0 };
};

class GoldStoreTest : public GachaShopTest {
 protected:
  void SetUp() override {
    GachaShopTest::SetUp();
    // The feature is registered after the base set-up and before any test opens the product list.
    GachaFeature::registerFeature();
    testsupport::JavaCallRecorder& java = m_java.recorder();
    java.onStatic(kJavaBridgeClass, "setProductID", "(Ljava/lang/String;)V");
    java.onStatic(kJavaBridgeClass, "createInventoryListener", "()V");
    java.onStatic(kJavaBridgeClass, "requestPurchase", "(Ljava/lang/String;Ljava/lang/String;I)V");
    java.onStatic(kJavaBridgeClass, "checkReflectionAPIExecute", "()Z", engine::JavaValue(false));
    // The purchase manager is shared by all tests, so a popup registered by an earlier one must
    // not stay its delegate.
    InAppPurchaseManager::sharedInAppPurchaseManager()->setDelegate(nullptr);
    // The table has to exist before the money row is stored at the end of this method.
    testsupport::createMasterTable<IUserMoney>();
    // The data is as new as the answers announce, so no data update is due between them.
    Data::OResouceData* versions = Data::OtherDataManager::sharedManager()->getOResouceData();
    for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                      Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
      versions->saveResourceVersion(kind, 0);
    }
    IUserMoney money;
    // Two different non-zero amounts, so that a credit to the wrong kind, or a reset to zero,
    // cannot pass unnoticed.
    money.paidGold = 5;
    money.freeGold = 7;
    Work::UserRowStore::storeMoney(money);
  }

  // Asks for the store list with the answer given and lets it arrive.
  void requestList(const std::string& answer) {
    // The reply is set before the request goes out; a later reply would miss it.
    m_server.setReply(pathOf(GoldStoreWork::kApiStoreList), LoopbackReply::json(answer));
    m_work.ApiRequestStoreList(&m_delegate);
    pump(2);
  }

  // Opens the product list on a running scene and lets the store list arrive.
  CCBPartsPopupPaymentProductList* openPopup(const std::string& answer = storeAnswer()) {
    // The popup asks for the store list itself, so the reply must be ready before it is created.
    // The result is null if another kind of popup comes back.
    m_server.setReply(pathOf(GoldStoreWork::kApiStoreList), LoopbackReply::json(answer));
    runBasicScene(4000);
    auto* popup = dynamic_cast<CCBPartsPopupPaymentProductList*>(PopupUtil::paymentProductItemList(&m_delegate));
    if (!popup) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(popup);
    pump(2);
    // Lets the opening zoom end, so that a tap meets the rows at their final places.
    testsupport::advanceSeconds(0.5f);
    return popup;
  }

  // Searches depth first and returns the first table met. A null node, or a child that is no node,
  // simply yields nothing.
  static CCBPartsListPopupTableView* tableIn(CCNode* node) {
    if (auto* table = dynamic_cast<CCBPartsListPopupTableView*>(node)) return table;
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
      if (auto* found = tableIn(dynamic_cast<CCNode*>(children->objectAtIndex(i)))) return found;
    }
    return nullptr;
  }

  // The index counts every row, banners included. With the default answer 0 is the sale banner, 1
  // is gold_c, 2 is gold_b and 3 is gold_a.
  void tapRow(CCBPartsPopupPaymentProductList* popup, unsigned int index) {
    CCBPartsListPopupTableView* list = tableIn(popup);
    ASSERT_NE(nullptr, list);
    // A table keeps cells only for rows in view, so a row scrolled out fails here and not at the
    // tap.
    CCTableViewCell* cell = list->getTableView()->cellAtIndex(index);
    ASSERT_NE(nullptr, cell);
    CCNode* content = cell->getChildByTag(Row::kContentTag);
    ASSERT_NE(nullptr, content);
    // A quarter below the row's top edge: the row may reach past the list's visible bottom.
    const CCPoint centre = testsupport::TouchSimulator::worldCenterOf(content);
    testsupport::TouchSimulator().tap(CCPoint(centre.x, centre.y + content->getContentSize().height / 4));
  }

  static int paidGold() { return Work::UserRowStore::cachedMoney().paidGold; }
  static int freeGold() { return Work::UserRowStore::cachedMoney().freeGold; }

  // Gives the row types in display order; a null array gives an empty list.
  static std::vector<int> productTypes(CCArray* entries) {
    std::vector<int> types;
    for (unsigned int i = 0; entries && i < entries->count(); ++i) {
      types.push_back(dynamic_cast<CCDictionary*>(entries->objectAtIndex(i))->valueForKey("productType")->intValue());
    }
    return types;
  }

  GoldStoreWork m_work;
  RecordingDelegate m_delegate;
};

TEST_F(GoldStoreTest, EachStoreListReplacesTheLastAndListsSalesFirstThenProductsByDisplayNumber) {
  // This product is in no later answer, so finding it again would show that lists are merged and
  // not replaced.
  requestList(okReply("\"mandroidStoreProductList\":[" + product("gold_x", 9, 1, 1, 1) + "]"));
  EXPECT_EQ(std::vector<std::string> { "gold_x" }, storeIds(GoldStoreWork::getStoreProductList()));

  requestList(storeAnswer());
  EXPECT_EQ(2, m_delegate.answers);
  // The sale's product leads; then B (display number 1) precedes A (2), against their order in the
  // answer.
  EXPECT_EQ((std::vector<std::string> { "gold_c", "gold_b", "gold_a" }), storeIds(GoldStoreWork::getStoreProductList()))
      << "the earlier answer's product is gone";
  CCArray* entries = GoldStoreWork::storeRowEntries();
  EXPECT_EQ((std::vector<int> { 4, 1, 0, 0 }), productTypes(entries)) << "the sale's banner, its product, the others";
  std::vector<std::string> rowIds;
  for (unsigned int i = 0; i < entries->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(entries->objectAtIndex(i));
    // The banner row carries no store id and is skipped. What remains must match the product list
    // one for one, because the Java side asks for products by their index in that list.
    if (entry->objectForKey("storeProductId")) rowIds.emplace_back(entry->valueForKey("storeProductId")->getCString());
  }
  EXPECT_EQ(storeIds(GoldStoreWork::getStoreProductList()), rowIds);
  EXPECT_EQ(7, freeGold()) << "an answer without the money leaves it";

  // The Java side asks from its own thread while the GL thread holds the frame.
  std::vector<std::string> asked;
  {
    // This thread keeps the frame mutex while the other one asks. If the entry point needed that
    // mutex, no answer could come before the lock is released and the wait below would run out.
    std::lock_guard<std::recursive_mutex> frame(CCDirector::sharedDirector()->getFrameMutex());
    auto answered = std::async(std::launch::async, [] {
      std::vector<std::string> ids;
      // The environment is fetched inside the task, since a JNI environment belongs to one thread.
      // The indexes run one past both ends of the three products: -1 and 3 must give an empty
      // text.
      for (int i = -1; i <= 3; ++i) ids.push_back(JniHelper::jstring2string(getProductIdString(JniHelper::getEnv(), nullptr, i)));
      return ids;
    });
    ASSERT_EQ(std::future_status::ready, answered.wait_for(std::chrono::seconds(10)));
    asked = answered.get();
  }
  EXPECT_EQ((std::vector<std::string> { "", "gold_c", "gold_b", "gold_a", "" }), asked);

  requestList(storeAnswer("{}", ",\"iuserMoney\":{\"freeGold\":300,\"paidGold\":40}"));
  // The answer's money replaces the held amounts and is not added to them: 7 becomes 300, not 307.
  EXPECT_EQ(300, freeGold());
  EXPECT_EQ(40, paidGold());
}

TEST_F(GoldStoreTest, TheAgeRecordAddsItsLimitRows) {
  // A required authorization gives the setting row (6). A limit gives the amount row (5) with what
  // is left of it: 5000 - 1200 = 3800. A limit of 0 means no row at all.
  const struct {
    const char* age;
    std::vector<int> limitTypes;
    int amount;
  } cases[] = {
    { "{\"authorizationRequiredFlg\":true}", { 6 }, 0 },
    { "{\"monthlyPurchaseLimit\":5000,\"monthlyPurchaseAmount\":1200}", { 5 }, 3800 },
    { "{\"authorizationRequiredFlg\":false,\"monthlyPurchaseLimit\":0}", {}, 0 },
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    requestList(storeAnswer(c.age));
    std::vector<int> types = productTypes(GoldStoreWork::storeRowEntries());
    // The first four rows are the banner and the three products; limit rows follow them. Stopping
    // on a shorter list keeps begin() + 4 within range.
    ASSERT_GE(types.size(), 4u);
    EXPECT_EQ(c.limitTypes, std::vector<int>(types.begin() + 4, types.end()));
    for (const GoldStoreWork::StoreRow& row : GoldStoreWork::storeRows()) {
      if (row.productType == GoldStoreWork::kLimitAmount) {
        EXPECT_EQ(c.amount, row.goldLimitAmount);
      }
    }
  }
  // The second half needs no server: a row made by hand goes through entryOf() and the table, to
  // check that the amount reaches the label.
  GoldStoreWork::StoreRow row;
  row.productType = GoldStoreWork::kLimitAmount;
  row.goldLimitAmount = 3800;
  CCBPartsListPopupTableView* table = CCBPartsListPopupTableView::create();
  auto* rows = CCArray::create();
  rows->addObject(GoldStoreWork::entryOf(row));
  table->setTableData(rows, Row::kTableCellBuyGold);
  CCTableViewCell* cell = table->tableCellAtIndex(table->getTableView(), 0);
  // Limit rows sit in their cell under a tag of their own, not under the one that product rows
  // use.
  auto* part = dynamic_cast<CCBPartsCellGoldLimitAmount*>(cell->getChildByTag(Row::kGoldLimitContentTag));
  ASSERT_NE(nullptr, part);
  ASSERT_NE(nullptr, part->getLabel("ccbLabelAmount_"));
  EXPECT_EQ(std::string("3800"), part->getLabel("ccbLabelAmount_")->getString());
}

TEST_F(GoldStoreTest, APaymentCreditsTheListedProductsGoldOnly) {
  requestList(storeAnswer());
  // The last two cases are an id that is not in the list and an empty one: neither changes the
  // gold, and each logs one error.
  const struct {
    const char* storeId;
    int paid;
    int free;
    size_t errors;
  } cases[] = { { "gold_b", 10, 2, 0 }, { "gold_c", 50, 20, 0 }, { "gold_x", 0, 0, 1 }, { "", 0, 0, 1 } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storeId);
    engine::LogRecorder::getInstance()->clear();
    // Credits add up over the rounds, so each compares with the amounts just before it. Starting
    // from 5 paid and 7 free, gold_b leads to 15 and 9, then gold_c to 65 and 29.
    const int paid = paidGold();
    const int free = freeGold();
    // The entry point is called as Java would call it; no purchase has to be under way for the
    // credit.
    paymentCompletion(JniHelper::getEnv(), nullptr, JniHelper::getEnv()->NewStringUTF(c.storeId));
    EXPECT_EQ(paid + c.paid, paidGold());
    EXPECT_EQ(free + c.free, freeGold());
    EXPECT_EQ(c.errors, engine::LogRecorder::getInstance()->countContaining("no listed product"));
  }
}

TEST_F(GoldStoreTest, RowsAreBuiltByProductTypeAtTheirSizes) {
  requestList(storeAnswer());
  // These entries hold nothing but the type and, if asked, the beginner flag, so the sizes and
  // cell classes below can depend on those alone.
  auto entry = [](int type, bool beginner) {
    auto* data = CCDictionary::create();
    data->setObject(CCString::createWithFormat("%d", type), "productType");
    if (beginner) data->setObject(CCString::create("1"), "beginnerFlg");
    return data;
  };
  EXPECT_EQ(CCSize(270, 64), Row::rowSize(Row::kTableCellBuyGold, entry(0, false)));
  EXPECT_EQ(CCSize(270, 85), Row::rowSize(Row::kTableCellBuyGold, entry(2, false)));

  CCBPartsListPopupTableView* table = CCBPartsListPopupTableView::create();
  auto* rows = CCArray::create();
  // The row index is not the type: row 3 holds type 5 and row 4 holds type 6.
  for (int type : { 0, 2, 4, 5, 6 }) rows->addObject(entry(type, false));
  table->setTableData(rows, Row::kTableCellBuyGold);
  CCTableView* view = table->getTableView();
  ASSERT_NE(nullptr, view);
  // Product and banner parts are looked up first, then limit parts; the result is null when a cell
  // has neither.
  auto contentOf = [table, view](unsigned int index) {
    CCTableViewCell* cell = table->tableCellAtIndex(view, index);
    CCNode* content = cell->getChildByTag(Row::kContentTag);
    return content ? content : cell->getChildByTag(Row::kGoldLimitContentTag);
  };
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsCellBuyGold*>(contentOf(0)));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsCellBuyGoldBeginnerBanner*>(contentOf(1)));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsCellGoldLimitAmount*>(contentOf(3)));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsCellGoldLimitSetting*>(contentOf(4)));

  // The beginner sale's description makes the flagged sale banner taller, by its lines.
  auto bannerHeightWith = [this, &entry](const char* description) {
    std::string sale = "{\"saleType\":1,\"mandroidStoreProductList\":[{\"productId\":7,\"storeProductId\":\"gold_n\","
                       "\"dispNo\":1,\"description\":\"" + std::string(description) + "\"}]}";
    // The entry passed to rowSize() has no description. The height comes from the sale in the
    // latest store list, so each call has to request its own list first.
    requestList(okReply("\"goldSaleInfo\":[" + sale + "]"));
    return Row::rowSize(Row::kTableCellBuyGold, entry(4, true)).height;
  };
  const float oneLine = bannerHeightWith("初回限定");
  // The doubled backslash puts a JSON line break into the answer, which the parser turns into a
  // real second line.
  const float twoLines = bannerHeightWith("初回限定\\nお得なセット");
  // The added height also follows the latest list, so at this point it stands for the two-line
  // text and may only be compared with twoLines.
  EXPECT_FLOAT_EQ(100 + GoldStoreWork::addHeightBonusDescription() + 10, twoLines);
  // A fixed 100 + 10 without any text height would be 110, so even a single line has to add
  // something.
  EXPECT_GT(oneLine, 110);
  EXPECT_GT(twoLines, oneLine);
}

TEST_F(GoldStoreTest, TheProductListRegistersItsProductsAndATapBuysWithTheResultShownLater) {
  CCBPartsPopupPaymentProductList* popup = openPopup();
  ASSERT_NE(nullptr, popup);
  std::vector<std::string> registered;
  for (const auto& arguments : bridgeCalls("setProductID")) registered.push_back(arguments.at(0).asString());
  EXPECT_EQ((std::vector<std::string> { "gold_c", "gold_b", "gold_a" }), registered);
  ASSERT_EQ(1u, bridgeCalls("createInventoryListener").size());
  // bridgeCalls() looks at one method at a time; the order between two methods needs the full list
  // of calls.
  const std::vector<testsupport::JavaCall> calls = m_java.recorder().calls();
  std::vector<std::string> order;
  for (const auto& call : calls) {
    if (call.method == "setProductID" || call.method == "createInventoryListener") order.push_back(call.method);
  }
  EXPECT_EQ("createInventoryListener", order.back()) << "after every product";

  const int paid = paidGold();
  const int free = freeGold();
  // Row 2 is gold_b, behind the banner and gold_c.
  tapRow(popup, 2);
  const auto purchases = bridgeCalls("requestPurchase");
  ASSERT_EQ(1u, purchases.size());
  EXPECT_EQ("gold_b", purchases[0].at(0).asString());
  EXPECT_EQ(2, purchases[0].at(2).asInt());
  EXPECT_FALSE(apitest::leaked("uuid-1")) << "the UUID stays out of the log";
  // While it is open, the popup itself receives purchase results.
  EXPECT_EQ(popup, InAppPurchaseManager::sharedInAppPurchaseManager()->getDelegate());

  // The Java side reports the payment, then the result.
  paymentCompletion(JniHelper::getEnv(), nullptr, JniHelper::getEnv()->NewStringUTF("gold_b"));
  // The two reports have separate jobs: the one above credits the gold, and this one tells the
  // popup how the purchase ended. The amounts and the delegate's count change at once; only the
  // result popup comes later.
  setAppPurchaseResult(JniHelper::getEnv(), nullptr, JNI_TRUE, 0, 0);
  EXPECT_EQ(paid + 10, paidGold());
  EXPECT_EQ(free + 2, freeGold());
  EXPECT_EQ(1, m_delegate.successes);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(popup, topPopup()) << "the result waits half a second";
  // 0.3 + 0.4 = 0.7 seconds have now passed, beyond the half second of waiting.
  testsupport::advanceSeconds(0.4f);
  CCBPartsPopupMaster* result = topPopup();
  ASSERT_NE(popup, result);
  EXPECT_EQ("ゴールド購入が完了しました。", popupText(result));
  EXPECT_EQ(PopupMasterTypes::kQuantityNeutral, result->getButtonQuantity());
  // Showing the result must not report the success a second time.
  EXPECT_EQ(1, m_delegate.successes);
}

TEST_F(GoldStoreTest, AFailedPurchaseCreditsNothingAndALateResultReachesNoClosedList) {
  CCBPartsPopupPaymentProductList* popup = openPopup();
  ASSERT_NE(nullptr, popup);
  const int paid = paidGold();
  tapRow(popup, 2);
  ASSERT_EQ(1u, bridgeCalls("requestPurchase").size());
  // A failure comes without a payment report, so there is nothing to credit; only the result text
  // is shown.
  setAppPurchaseResult(JniHelper::getEnv(), nullptr, JNI_FALSE, 0, 0);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ("ゴールド購入に失敗しました。", popupText(topPopup()));
  EXPECT_EQ(paid, paidGold());
  EXPECT_EQ(0, m_delegate.successes);
  // The result popup has to close first, or it would lie over the list and take the next tap.
  tapPopupButton(topPopup(), PopupMasterTypes::kNeutral);

  // Another purchase, then the list closes before its result comes.
  ASSERT_EQ(popup, topPopup());
  // Row 1 is gold_c, worth 50 paid gold.
  tapRow(popup, 1);
  ASSERT_EQ(2u, bridgeCalls("requestPurchase").size());
  // The list goes away while its purchase is still open.
  popup->removeFromParentAndCleanup(true);
  testsupport::advanceFrames(2);
  // The closing popup must have withdrawn itself from the manager; otherwise the result below
  // would be sent to an object that no longer exists.
  EXPECT_EQ(nullptr, InAppPurchaseManager::sharedInAppPurchaseManager()->getDelegate());
  paymentCompletion(JniHelper::getEnv(), nullptr, JniHelper::getEnv()->NewStringUTF("gold_c"));
  setAppPurchaseResult(JniHelper::getEnv(), nullptr, JNI_TRUE, 0, 0);
  testsupport::advanceSeconds(0.6f);
  // `paid` dates from the start of the test; the failed purchase left it unchanged, so the 50 can
  // only come from gold_c.
  EXPECT_EQ(paid + 50, paidGold()) << "the credit is the entry's, not the closed list's";
  EXPECT_EQ(0, m_delegate.successes);
}

}  // namespace
}  // namespace gachashoptest
