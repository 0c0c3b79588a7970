// @file The entry points the Java side calls: purchase results, request parameters, tokens,
// products, downloads, and which of them wait for the frame.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GoldStoreWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "data/master/MDataManager.h"
#include "data/master/goldstore/MGoldStoreData.h"
#include "platform/FeatureServices.h"
#include "platform/InAppPurchaseManager.h"
#include "platform/NativeBridgeEntries.h"
#include "platform/PurchaseResult.h"
#include "tests/bridge/BridgeFixture.h"

namespace {

using bridge_test::BridgeTest;

// Calls the native entry points directly, as the Java side would, and checks what they leave in
// the purchase delegate, the game data, the indicator count and the returned texts. Functions put
// into FeatureServices take the place of the server client, so each test chooses the parameters,
// hosts and download results. The last tests run entries while the frame mutex is held, to tell
// those that must wait for the frame from those that must not. A lambda passed there fetches its
// own JNIEnv, because a JNIEnv is valid only on the thread it belongs to.
JNIEnv* env() { return JniHelper::getEnv(); }

std::string fromJava(jstring text) { return JniHelper::jstring2string(text); }

// Records what the purchase manager's delegate is told, and whether the frame mutex was held.
class RecordingPurchaseDelegate : public InAppPurchaseManagerDelegate {
 public:
  void inAppPurchaseManagerSucceeded(const char* message) override { record("succeeded", message); }
  void inAppPurchaseManagerFailed(const char* message, bool flag) override {
    // A missing flag gets a kind of its own, so a test that expects "failed" also proves that the
    // flag was set.
    record(flag ? "failed" : "failed-noflag", message);
  }

  std::string kind;
  std::string message;
  // Kept uncopied beside the copied message, so that a test can compare it with the process-wide
  // message after the call has returned.
  const char* pointer{ nullptr };
  int calls{ 0 };

 private:
  void record(const char* what, const char* text) {
    kind = what;
    message = text ? text : "";
    pointer = text;
    ++calls;
  }
};

// Two listed products, "gold_a" and "gold_b" (shown in that order), with their ids published.
void listProducts() {
  Data::MGoldStoreData* store = Data::MDataManager::sharedManager()->getMGoldStoreData();
  // Starts from an empty table, so the indexes tested later count these two products alone.
  store->clearMasterData();
  const struct {
    int productId;
    const char* storeId;
    int paid;
  } products[] = { { 1, "gold_a", 10 }, { 2, "gold_b", 50 } };
  for (const auto& p : products) {
    MIosStoreProduct product;
    product.productId = p.productId;
    // The display number follows the id, which puts gold_a at index 0 and gold_b at index 1.
    product.dispNo = p.productId;
    product.paidGameMoney = p.paid;
    std::snprintf(product.storeProductId, sizeof product.storeProductId, "%s", p.storeId);
    store->setMIosStoreProduct(product);
  }
  // Comes after both rows are stored, since the ids are published from the table.
  Work::GoldStoreWork::publishStoreProductIds();
}

// The common parameters as the server client hands them over: texts, the "os" number and a
// request id.
void fakeDefaultParams() {
  FeatureServices::get().setDefaultParams = [](CCDictionary* params) {
    params->setObject(CCString::create("3.6.1"), "appVersion");
    params->setObject(CCString::create("123"), "userId");
    // The quote inside the value shows whether the JSON writer escapes texts.
    params->setObject(CCString::create("se\"ss"), "sessionkey");
    // The one number among the texts: the billing object has to turn it into a text, the page
    // object has to keep it a number.
    params->setObject(CCInteger::create(2), "os");
    params->setObject(CCString::create("r-1"), "requestId");
  };
}

// Owns the parsed tree. Items from get and their valuestring point into it, so they last no longer
// than this object. A text that does not parse leaves root null; get then gives null and the
// destructor does nothing.
struct JsonDoc {
  explicit JsonDoc(const std::string& text) : root(cJSON_Parse(text.c_str())) {}
  ~JsonDoc() { cJSON_Delete(root); }
  cJSON* get(const char* key) const { return cJSON_GetObjectItemCaseSensitive(root, key); }
  cJSON* root;
};

// The first three members are the input, passed alike to PurchaseResult::of and to the Java entry;
// the outcome and the message are what both have to give.
struct PurchaseCase {
  bool success;
  int recovery;
  int code;
  PurchaseResult::Outcome outcome;
  const char* message;
};

// googletest finds this by argument-dependent lookup and uses it to name a failing case; without
// it the struct would be printed as raw bytes.
void PrintTo(const PurchaseCase& c, std::ostream* out) {
  *out << "success " << c.success << ", recovery " << c.recovery << ", code " << c.code;
}

class PurchaseResultTest : public BridgeTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseResultTest, TextAndOutcomeFollowTheResult) {
  const PurchaseCase& c = GetParam();
  // The rule is checked by itself first, then again through the entry that Java calls, so a
  // failure shows which of the two is wrong.
  PurchaseResult result = PurchaseResult::of(c.success, c.recovery, c.code);
  EXPECT_EQ(c.outcome, result.outcome);
  EXPECT_EQ(std::string(c.message), result.message);

  RecordingPurchaseDelegate delegate;
  InAppPurchaseManager::sharedInAppPurchaseManager()->setDelegate(&delegate);
  // Raises the indicator count, so that the drop to 0 in the hide-only cases can be seen.
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  setAppPurchaseResult(env(), nullptr, c.success ? JNI_TRUE : JNI_FALSE, c.recovery, c.code);
  if (c.outcome == PurchaseResult::Outcome::HideIndicatorOnly) {
    // Hide-only means silence for the player: the delegate hears nothing and only the indicator
    // goes away.
    EXPECT_EQ(0, delegate.calls);
    EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());
  } else {
    ASSERT_EQ(1, delegate.calls);
    EXPECT_EQ(c.outcome == PurchaseResult::Outcome::Succeeded ? "succeeded" : "failed", delegate.kind);
    EXPECT_EQ(std::string(c.message), delegate.message);
    // A delegate that shows the text later still reads it: the process-wide message holds it.
    EXPECT_EQ(PurchaseResult::lastMessage(), delegate.pointer);
  }
}

constexpr const char* kFailed = "ゴールド購入に失敗しました。";
constexpr const char* kRetry = "ゴールド購入に失敗しました。\n通信環境の良い所で再度お試し下さい。";
using Outcome = PurchaseResult::Outcome;

// Without success neither the code nor the recovery value matters: even 23202 gives the plain
// failure text. With success, code 0 succeeds and other codes fail, the recovery value choosing
// the text. Recovery 1 with 23202, 23203 or the unlisted 9999 only hides the indicator, while the
// same codes with recovery 0 show a failure. For example (true, 1, 0) reports that the pending
// purchase was applied, and (true, 1, 10003) that handling it failed.
INSTANTIATE_TEST_SUITE_P(
    EveryCase, PurchaseResultTest,
    ::testing::Values(
        PurchaseCase{ false, 0, 0, Outcome::Failed, kFailed }, PurchaseCase{ false, 1, 0, Outcome::Failed, kFailed },
        PurchaseCase{ false, 0, 23202, Outcome::Failed, kFailed },
        PurchaseCase{ true, 0, 0, Outcome::Succeeded, "ゴールド購入が完了しました。" },
        PurchaseCase{ true, 1, 0, Outcome::Succeeded, "未処理の購入情報を正常に反映しました。" },
        PurchaseCase{ true, 2, 0, Outcome::Succeeded, "ゴールド購入が完了しました。" },
        PurchaseCase{ true, 0, 10000, Outcome::Failed, kRetry },
        PurchaseCase{ true, 0, 10001, Outcome::Failed, kRetry },
        PurchaseCase{ true, 0, 10003, Outcome::Failed, kRetry },
        PurchaseCase{ true, 0, 10004, Outcome::Failed, kRetry },
        PurchaseCase{ true, 0, 10099, Outcome::Failed, kRetry },
        PurchaseCase{ true, 1, 10003, Outcome::Failed, "未処理の購入情報の処理に失敗しました。" },
        PurchaseCase{ true, 0, 10002, Outcome::Failed, kRetry },
        PurchaseCase{ true, 0, 23201, Outcome::Failed, kRetry },
        PurchaseCase{
            true, 3, 23201, Outcome::Failed,
            "未処理の購入情報の処理に失敗しました。\n申し訳ありませんが、ヘルプページからお問い合わせ下さい。" },
        PurchaseCase{ true, 0, 23202, Outcome::Failed, "ゴールド購入に失敗しました。\n不正なレシートです。" },
        PurchaseCase{ true, 1, 23202, Outcome::HideIndicatorOnly, "" },
        PurchaseCase{ true, 0, 23203, Outcome::Failed, "ゴールド購入に失敗しました。\n既に利用されたレシートです。" },
        PurchaseCase{ true, 1, 23203, Outcome::HideIndicatorOnly, "" },
        PurchaseCase{ true, 0, 9999, Outcome::Failed, kFailed },
        PurchaseCase{ true, 1, 9999, Outcome::HideIndicatorOnly, "" }));

class NativeEntryTest : public BridgeTest {};

TEST_F(NativeEntryTest, BillingParametersAreOneJsonObjectOfTextsInParameterOrder) {
  fakeDefaultParams();
  std::string json = fromJava(getinitRequestParamObjectToBilling(
      env(), nullptr, env()->NewStringUTF("sig\"n"), env()->NewStringUTF("{\"a\":1}"), env()->NewStringUTF("GPA.1"),
      env()->NewStringUTF("gold_100")));
  JsonDoc doc(json);
  // The checks below read through root, so a text that does not parse has to end the test here,
  // with the text shown.
  ASSERT_NE(nullptr, doc.root) << json;
  ASSERT_TRUE(cJSON_IsObject(doc.root));
  // The last character is the closing brace; the one before it must not be a comma left over from
  // joining the members.
  EXPECT_NE(',', json[json.size() - 2]);
  // Every value is a text; the "os" number travels as its decimal text.
  ASSERT_TRUE(cJSON_IsString(doc.get("os")));
  EXPECT_STREQ("2", doc.get("os")->valuestring);
  EXPECT_STREQ("se\"ss", doc.get("sessionkey")->valuestring);
  EXPECT_STREQ("sig\"n", doc.get("signature")->valuestring);
  // The signed data is itself JSON, but it has to travel as an escaped text and not as a nested
  // object.
  EXPECT_STREQ("{\"a\":1}", doc.get("signedData")->valuestring);
  EXPECT_STREQ("GPA.1", doc.get("orderId")->valuestring);
  EXPECT_STREQ("gold_100", doc.get("productId")->valuestring);
  std::vector<std::string> keys;
  // cJSON links the members in the order of the text, so this walk shows the written order: the
  // common parameters first, then the four billing texts. Unlike the page parameters, the request
  // id stays in.
  for (cJSON* item = doc.root->child; item; item = item->next) keys.push_back(item->string);
  EXPECT_EQ((std::vector<std::string>{ "appVersion", "userId", "sessionkey", "os", "requestId", "signature",
                                       "signedData", "orderId", "productId" }),
            keys);
}

TEST_F(NativeEntryTest, PageParametersKeepNumbersAndDropTheRequestId) {
  fakeDefaultParams();
  // Any scene but the web-view one would do here; outside it the page gets no randomFlg at all,
  // not even a false one.
  setCurrentScene(1000);
  JsonDoc outside(fromJava(getinitRequestParamObject(env(), nullptr)));
  ASSERT_NE(nullptr, outside.root);
  ASSERT_TRUE(cJSON_IsNumber(outside.get("os")));
  EXPECT_EQ(2, outside.get("os")->valueint);
  EXPECT_EQ(nullptr, outside.get("requestId"));
  EXPECT_EQ(nullptr, outside.get("randomFlg"));

  // In the download web-view scene the page learns whether a lost-time progress is pending.
  setCurrentScene(350);
  JsonDoc pending(fromJava(getinitRequestParamObject(env(), nullptr)));
  ASSERT_TRUE(cJSON_IsBool(pending.get("randomFlg")));
  EXPECT_TRUE(cJSON_IsFalse(pending.get("randomFlg")));
  // With the tutorial step and the saved progress both set, the same request turns the flag from
  // false to true.
  Data::GameDataManager::sharedManager()->setTutorialStep(1000);
  CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", 3);
  JsonDoc ready(fromJava(getinitRequestParamObject(env(), nullptr)));
  EXPECT_TRUE(cJSON_IsTrue(ready.get("randomFlg")));
}

TEST_F(NativeEntryTest, TokenAndHostTexts) {
  FeatureServices::get().apiDomain = [] { return std::string("https://api.game.example"); };
  // Puts the requested type into the address, so the k150 expected below proves which type the
  // billing path asks for.
  FeatureServices::get().apiUrl = [](int type) { return "https://api.game.example/k" + std::to_string(type) + "/"; };
  EXPECT_EQ("https://api.game.example", fromJava(getConnectionEnvironment(env(), nullptr)));
  EXPECT_EQ("https://api.game.example", fromJava(getapiPath(env(), nullptr)));
  EXPECT_EQ("https://api.game.example/k150/", fromJava(getapiPathToBilling(env(), nullptr)));

  // A null token is stored as the text "dummy", not as an empty one.
  updateToken(env(), nullptr, nullptr);
  EXPECT_EQ("dummy", Data::GameDataManager::sharedManager()->getTokenText());
  updateToken(env(), nullptr, env()->NewStringUTF("push-token"));
  EXPECT_EQ("push-token", Data::GameDataManager::sharedManager()->getTokenText());
}

TEST_F(NativeEntryTest, ProductIdsOutsideTheListGiveTheEmptyText) {
  listProducts();
  // Indexes start at 0, so 1 is the second product. With two products, 2 is the first index past
  // the end; it and -1 give the empty text.
  EXPECT_EQ("gold_b", fromJava(getProductIdString(env(), nullptr, 1)));
  EXPECT_EQ("", fromJava(getProductIdString(env(), nullptr, 2)));
  EXPECT_EQ("", fromJava(getProductIdString(env(), nullptr, -1)));

  // The cached gold may already hold an amount, so the test compares the difference: gold_a adds
  // its 10 paid gold.
  const int before = Work::UserRowStore::cachedMoney().paidGold;
  paymentCompletion(env(), nullptr, env()->NewStringUTF("gold_a"));
  EXPECT_EQ(before + 10, Work::UserRowStore::cachedMoney().paidGold);
}

TEST_F(NativeEntryTest, DownloadSuccessRecordsTheFileOrTheFailure) {
  bool accept = true;
  int checks = 0;
  // Accepts just this number and path, so a recorded file also proves that both arguments arrived
  // unchanged.
  FeatureServices::get().saveZipFileForAsync = [&accept](int number, const std::string& file) {
    return accept && number == 4 && file == "/dl/a.zip";
  };
  FeatureServices::get().downloadCheck = [&checks] { ++checks; };
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();

  downloadSuccess(env(), nullptr, 4, env()->NewStringUTF("/dl/a.zip"));
  EXPECT_EQ(std::vector<std::string>{ "/dl/a.zip" }, data->getTextList());
  EXPECT_FALSE(data->isCacheCleared());
  accept = false;
  // The same download, now refused: the list keeps its single entry and the cache-cleared flag is
  // set instead.
  downloadSuccess(env(), nullptr, 4, env()->NewStringUTF("/dl/a.zip"));
  EXPECT_EQ(1u, data->getTextList().size());
  EXPECT_TRUE(data->isCacheCleared());
  // The check runs after a refused file as well as after an accepted one.
  EXPECT_EQ(2, checks);
}

class TimeOverListener : public CCObject {
 public:
  void heard(CCObject*) { ++count; }
  int count{ 0 };
};

TEST_F(NativeEntryTest, DownloadTimeOverPostsItsNotification) {
  TimeOverListener listener;
  CCNotificationCenter::sharedNotificationCenter()->addObserver(&listener, callfuncO_selector(&TimeOverListener::heard),
                                                                "timeOverSave", nullptr);
  downloadTimeOver(env(), nullptr);
  // The listener is a local, so the centre must not keep its address beyond this test.
  CCNotificationCenter::sharedNotificationCenter()->removeObserver(&listener, "timeOverSave");
  EXPECT_EQ(1, listener.count);
}

// The six entries that change game state wait for the frame the GL thread is drawing.
TEST_F(NativeEntryTest, StateChangingEntriesWaitForTheFrameMutex) {
  using bridge_test::runWhileFrameLocked;
  RecordingPurchaseDelegate delegate;
  InAppPurchaseManager::sharedInAppPurchaseManager()->setDelegate(&delegate);
  // The second lambda tells when the entry has done its work; the last argument says whether that
  // has to wait until the frame mutex is free.
  runWhileFrameLocked([] { setAppPurchaseResult(JniHelper::getEnv(), nullptr, JNI_TRUE, 0, 0); },
                      [&delegate] { return delegate.calls == 1; }, true);

  SceneManager* manager = SceneManager::getInstance();
  runWhileFrameLocked([] { loaderSceneAddChild(JniHelper::getEnv(), nullptr); },
                      [manager] { return manager->getIndicatorCount() == 1; }, true);
  // Depends on the step before, which left the count at 1; the removal brings it back to 0.
  runWhileFrameLocked([] { loaderSceneRemove(JniHelper::getEnv(), nullptr); },
                      [manager] { return manager->getIndicatorCount() == 0; }, true);

  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  runWhileFrameLocked(
      [] {
        JNIEnv* threadEnv = JniHelper::getEnv();
        updateToken(threadEnv, nullptr, threadEnv->NewStringUTF("t2"));
      },
      [data] { return data->getTokenText() == "t2"; }, true);

  // Atomic because the entry and the condition may touch it from different threads.
  std::atomic<int> built{ 0 };
  FeatureServices::get().setDefaultParams = [&built](CCDictionary*) { ++built; };
  runWhileFrameLocked([] { getinitRequestParamObject(JniHelper::getEnv(), nullptr); }, [&built] { return built == 1; },
                      true);
  runWhileFrameLocked(
      [] {
        JNIEnv* threadEnv = JniHelper::getEnv();
        // One text serves for all four parameters, as only the moment of the call matters here and
        // not the JSON.
        jstring text = threadEnv->NewStringUTF("x");
        getinitRequestParamObjectToBilling(threadEnv, nullptr, text, text, text, text);
      },
      [&built] { return built == 2; }, true);
}

// Entries that touch the game's data or scenes beyond the six wait for the frame as well.
TEST_F(NativeEntryTest, OtherEntriesThatTouchGameStateAlsoWait) {
  using bridge_test::runWhileFrameLocked;
  listProducts();
  const int before = Work::UserRowStore::cachedMoney().paidGold;
  runWhileFrameLocked(
      [] {
        JNIEnv* threadEnv = JniHelper::getEnv();
        // gold_b carries 50 paid gold, hence the condition of 50 above the amount read before the
        // call.
        paymentCompletion(threadEnv, nullptr, threadEnv->NewStringUTF("gold_b"));
      },
      [before] { return Work::UserRowStore::cachedMoney().paidGold == before + 50; }, true);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Accepts each file, so that the entry goes on to write the file list, which is the state the
  // mutex has to protect.
  FeatureServices::get().saveZipFileForAsync = [](int, const std::string&) { return true; };
  runWhileFrameLocked(
      [] {
        JNIEnv* threadEnv = JniHelper::getEnv();
        downloadSuccess(threadEnv, nullptr, 1, threadEnv->NewStringUTF("/dl/b.zip"));
      },
      [data] { return data->getTextList().size() == 1; }, true);
}

TEST_F(NativeEntryTest, ReadOnlyEntriesDoNotWaitForTheFrame) {
  using bridge_test::runWhileFrameLocked;
  std::atomic<int> asked{ 0 };
  FeatureServices::get().apiDomain = [&asked] {
    ++asked;
    return std::string("https://h");
  };
  // With false, the answer has to come while the frame is still locked; an entry that took the
  // mutex would fail here.
  runWhileFrameLocked([] { getConnectionEnvironment(JniHelper::getEnv(), nullptr); }, [&asked] { return asked == 1; },
                      false);
  // The ids are published before the lock is taken, so the entry below only has to read them.
  listProducts();
  // The answer is compared inside the lambda, so only a flag crosses between threads and no Java
  // reference leaves the thread that made it.
  std::atomic<bool> answered{ false };
  runWhileFrameLocked(
      [&answered] { answered = fromJava(getProductIdString(JniHelper::getEnv(), nullptr, 1)) == "gold_b"; },
      [&answered] { return answered.load(); }, false);
}

}  // namespace
