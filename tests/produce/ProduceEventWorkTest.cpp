// @file The produce event work object over loopback: paths, bodies and indicator of the three requests, what their answers store, the failure table, and the feature's master-data questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/ProduceEventWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ClientPlatform.h"
#include "data/local/ONovelReadData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/event/MEvent.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/produceevent/MProduceEventData.h"
#include "data/master/user/MUserLevel.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/work/ItemDataWork.h"
#include "data/work/ProduceEventDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "platform/FeatureServices.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using apitest::textOf;
using testsupport::LoopbackReply;
using Work::ProduceEventWork;

// The three request kinds. pathOf() turns a kind into the request's path, and the failure table
// uses the same numbers to choose which request to send.
constexpr int kGet = 187;
constexpr int kExecute = 188;
constexpr int kCommunication = 189;
// ids() and the body checks of the first test spell 40 and 2 out as text, so a change to kEvent or
// kQuest has to be made there too.
constexpr int kEvent = 40;
constexpr int kQuest = 2;
// The consumable item that owns the dated stocks. In the premium test a stock has its own id,
// kPremiumItem + 1, and points back here through parentItemId.
constexpr int kPremiumItem = 9100;

// Writes each callback down as a short text, so a test can compare the calls and their order with
// one vector. A successful request leaves two entries, "success" and then "data". An error that
// came with a dictionary gets the ending " with data", so an expected plain "error 22307" also
// states that no dictionary was passed.
struct Owner : Work::ProduceEventWorkCallBack {
  std::vector<std::string> events;
  void onProduceEventSuccess() override { events.push_back("success"); }
  void onProduceEventSuccessWithData(CCDictionary* answer) override { events.push_back(answer ? "data" : "no data"); }
  void onProduceEventError(int code, CCDictionary* answer) override {
    events.push_back("error " + std::to_string(code) + (answer ? " with data" : ""));
  }
};

// `gauge` is the running total at which the level starts, not the amount needed inside it. With
// starts at 0, 100 and 200, a total of 150 at level 2 is 50 into that level.
MProduceMemoriesLevel level(int memoriesLevel, int gauge) {
  MProduceMemoriesLevel row;
  row.eventId = kEvent;
  row.produceQuestId = kQuest;
  row.memoriesLevel = memoriesLevel;
  row.memoriesGage = gauge;
  return row;
}

// Both ends of the range belong to the band: band(1, 1, ...) covers level 1 alone, and band(1, 2,
// ...) also serves level 2.
MProduceMemoriesLevelRangeImg band(int from, int to, int costume, int pose, const char* background) {
  MProduceMemoriesLevelRangeImg row;
  row.eventId = kEvent;
  row.produceQuestId = kQuest;
  row.fromMemoriesLevel = from;
  row.toMemoriesLevel = to;
  row.costumeType = costume;
  row.poseType = pose;
  std::snprintf(row.backgroundImagePath, sizeof row.backgroundImagePath, "%s", background);
  return row;
}

// The rate test reads these rows in pairs: successType 3 gives the upper number of the ratio and
// successType 1 the lower one, both within the same communicationType.
MProduceMemoriesReward memoriesReward(int communicationType, int successType, int gauge) {
  MProduceMemoriesReward row;
  row.eventId = kEvent;
  row.produceQuestId = kQuest;
  row.communicationType = communicationType;
  row.successType = successType;
  row.memoriesGage = gauge;
  return row;
}

// Sends real requests to the loopback server and collects what reaches the screen side in
// m_platform and what reaches the owner in m_owner. The platform hooks and the popup factory are
// process-wide and capture `this` while a test runs, so SetUp keeps the earlier ones and TearDown
// puts them back.
class ProduceEventWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(150);  // requests go out without the data-version gate
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MUserLevel>();
    testsupport::createMasterTable<MConsumeItem>();
    testsupport::createMasterTable<MProduceEvent>();
    testsupport::createMasterTable<MProduceQuest>();
    testsupport::createMasterTable<MProduceQuestItem>();
    testsupport::createMasterTable<MProduceMemoriesLevel>();
    testsupport::createMasterTable<MProduceMemoriesLevelRangeImg>();
    testsupport::createMasterTable<MProduceMemoriesReward>();
    testsupport::createMasterTable<MProduceRankingPointNovel>();
    testsupport::createMasterTable<MProduceMemoriesLevelNovel>();
    // The user tables are created next to the master ones because answers are written to them: the
    // communication test reads its IUserProduceQuest row back, and the premium test its stocks.
    testsupport::createMasterTable<IUserProduce>();
    testsupport::createMasterTable<IUserProduceQuest>();
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserCardDictionary>();
    testsupport::createMasterTable<IUserCharacter>();
    testsupport::createMasterTable<IUserStatus>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserConsumeItemExpire>();
    Network::ClientPlatform& platform = Network::ClientPlatform::get();
    // The copy has to be taken before the hooks below are replaced. Taken later, it would hold
    // lambdas that point into this fixture, and TearDown would put those back for whichever test
    // runs next.
    m_saved = platform;
    platform.showLoadingIndicator = [this](bool, bool) { m_platform.push_back("show"); };
    platform.hideLoadingIndicator = [this] { m_platform.push_back("hide"); };
    // Recorded as "error <scene> <message>", for example "error 1000 休止中です". The third argument is
    // dropped, so no test can check it from this log.
    platform.changeSceneForError = [this](const std::string& message, int sceneId, const std::string&) {
      m_platform.push_back("error " + std::to_string(sceneId) + " " + message);
    };
    m_popupFactory = FeatureServices::get().singleButtonPopup;
    // Records the button and the message and builds no node, so the code that asks for a popup
    // gets a null pointer back in these tests.
    FeatureServices::get().singleButtonPopup = [this](const std::string& button, const std::string& message,
                                                      const std::string&) -> CCNode* {
      m_platform.push_back("popup " + button + " " + message);
      return nullptr;
    };
    // The gauge numbers in the tests rest on these three rows: level 1 starts at 0, level 2 at 100
    // and level 3, the highest, at 200. A fourth level would change memoriesLevelMax and the full
    // gauge expected at level 3.
    for (const auto& row : { level(1, 0), level(2, 100), level(3, 200) }) insert(row);
    m_work.SetCallback(&m_owner);
  }
  // The shared hooks go back first because they capture this fixture, which is destroyed after the
  // test. Clearing the game data keeps the record stored by one test from reaching the next.
  void TearDown() override {
    Network::ClientPlatform::get() = m_saved;
    FeatureServices::get().singleButtonPopup = m_popupFactory;
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
  }

  // Returns a copy of the stored record. It does not follow later answers, so a test that sends
  // several requests has to call this again after each one.
  static Data::ProduceEventData record() {
    Data::ProduceEventData held;
    Data::GameDataManager::sharedManager()->getProduceEventGameData(&held);
    return held;
  }
  static void storeRecord(const Data::ProduceEventData& held) {
    Data::GameDataManager::sharedManager()->setProduceEventGameData(&held);
  }
  // An API time text `offset` seconds away from now; negative values lie in the past, so at(-3600)
  // is one hour ago.
  static std::string at(long offset) { return ZelvothTime::getAPIFormat(now() + offset); }
  // An enabled produce event running from `start` to `end`, shown from `publicStart` to `publicEnd`.
  static void insertEvent(int eventId, long start, long end, long publicStart, long publicEnd, int type = 4) {
    // The four times are offsets in seconds, as in at(). The running period and the shown period
    // are independent, which lets a test build an event that has ended but is still shown. The
    // default type 4 is the one the current-event search accepts; the test of that search uses
    // type 8 for a row it must pass over.
    MEvent row;
    row.eventId = eventId;
    row.eventType = type;
    row.enableFlg = 1;
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", at(start).c_str());
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", at(end).c_str());
    std::snprintf(row.publicStartDatetime, sizeof row.publicStartDatetime, "%s", at(publicStart).c_str());
    std::snprintf(row.publicEndDatetime, sizeof row.publicEndDatetime, "%s", at(publicEnd).c_str());
    insert(row);
  }
  // Has to be called before the request is sent, as it sets what the server will reply on that
  // kind's path.
  void answer(int kind, const std::string& body) { m_server.setReply(pathOf(kind), LoopbackReply::json(body)); }
  // The owner's callbacks and the stored results are there once this returns, so checks on them
  // come after it. What exists only while a request is under way, such as the pending item type,
  // has to be checked before it.
  void pumpAnswer() {
    pump(3);
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  // A record at the given level of the quest, as a get would leave it.
  static void startAt(int memoriesLevel) {
    // Event and quest are set along with the level because some questions, such as
    // getGreateSuccessRate(), take neither as an argument.
    Data::ProduceEventData held;
    held.produceEventId = kEvent;
    held.produceEventQuestId = kQuest;
    held.memoriesLevel = static_cast<uint32_t>(memoriesLevel);
    storeRecord(held);
  }
  // The cached master tables are read again after a row goes in.
  static void reloadMasters() { Data::MDataManager::sharedManager()->clearMasterData(); }
  template <class Row>
  static void insert(const Row& row) {
    testsupport::insertRow(row);
    reloadMasters();
  }
  // A fragment without braces: okReply() gets it as is, or with further fields appended that begin
  // with a comma.
  static std::string ids() { return "\"eventId\":40,\"produceQuestId\":2"; }

  Network::ClientPlatform m_saved;
  std::function<CCNode*(const std::string&, const std::string&, const std::string&)> m_popupFactory;
  std::vector<std::string> m_platform;
  // Declared before m_work on purpose: members are destroyed in reverse order, so the owner
  // outlives the work object that was given its address.
  Owner m_owner;
  ProduceEventWork m_work;
};

TEST_F(ProduceEventWorkTest, TheThreeRequestsCarryTheirIdsAsDecimalTextsAndOnlyThePlayStepsShowTheIndicator) {
  // One default reply serves all three paths, since this test looks at what is sent and not at
  // what is stored.
  m_server.setDefaultReply(LoopbackReply::json(okReply(ids())));
  m_work.ApiRequestProduceGet(kEvent, kQuest);
  pumpAnswer();
  EXPECT_EQ(0u, std::count(m_platform.begin(), m_platform.end(), "show")) << "the get goes out quietly";
  m_platform.clear();
  m_work.ApiRequestProduceExecute(kEvent, kQuest);
  pumpAnswer();
  EXPECT_EQ(1u, std::count(m_platform.begin(), m_platform.end(), "show"));
  m_platform.clear();
  // The two item types are sent one after the other without clearing the log between them, so two
  // "show" entries mean one for each request.
  m_work.ApiRequestProduceCommunication(kEvent, kQuest, 1);
  pumpAnswer();
  m_work.ApiRequestProduceCommunication(kEvent, kQuest, 2);
  pumpAnswer();
  EXPECT_EQ(2u, std::count(m_platform.begin(), m_platform.end(), "show"));

  EXPECT_EQ("/produce/quest/get/", pathOf(kGet));
  EXPECT_EQ("/produce/quest/execute/", pathOf(kExecute));
  EXPECT_EQ("/produce/quest/communication/", pathOf(kCommunication));
  for (int kind : { kGet, kExecute, kCommunication }) {
    CCDictionary* body = bodyOf(pathOf(kind));
    ASSERT_NE(nullptr, body) << kind;
    EXPECT_EQ("40", textOf(body, "eventId")) << kind;
    EXPECT_EQ("2", textOf(body, "produceQuestId")) << kind;
  }
  // The second argument of bodyOf() picks the request on that path in sending order: 0 is the one
  // with item type 1, 1 the one with item type 2.
  EXPECT_EQ("1", textOf(bodyOf(pathOf(kCommunication), 0), "produceItemType"));
  EXPECT_EQ("2", textOf(bodyOf(pathOf(kCommunication), 1), "produceItemType"));
  // An execute has no item type to send, and textOf() gives an empty text for it.
  EXPECT_EQ("", textOf(bodyOf(pathOf(kExecute)), "produceItemType"));
  // Four requests were sent: one get, one execute and two communications. Each adds a "success"
  // and a "data", which makes eight entries.
  EXPECT_EQ((std::vector<std::string> { "success", "data", "success", "data", "success", "data", "success", "data" }),
            m_owner.events);
}

TEST_F(ProduceEventWorkTest, TheTotalGaugeBecomesTheGaugeInsideTheLevel) {
  struct Case {
    int level;
    int total;
    uint32_t gauge;
    int gaugeMax;
  };
  // At level 2 a total of 150 gives 150 - 100 = 50, and at level 1 a total of 40 stays 40 because
  // that level starts at 0. The highest level does not follow the subtraction: a total of 300 at
  // level 3 is shown as full, 200 of 200, and not as 100.
  for (const Case& c : { Case { 2, 150, 50, 200 }, Case { 1, 40, 40, 100 }, Case { 3, 300, 200, 200 } }) {
    Data::ProduceEventData held;
    held.produceEventId = kEvent;
    held.produceEventQuestId = kQuest;
    held.memoriesLevel = static_cast<uint32_t>(c.level);
    // Event, quest and level must already be in the record, because the total is the only other
    // thing passed in and the level rows are found through them.
    ProduceEventWork::normaliseGauge(&held, c.total);
    EXPECT_EQ(c.gauge, held.memoriesGauge) << c.level;
    EXPECT_EQ(c.gaugeMax, held.memoriesGaugeMax) << c.level;
    EXPECT_EQ(3u, held.memoriesLevelMax) << c.level;
  }
}

TEST_F(ProduceEventWorkTest, TheResultWordDecidesTheStepAndShortPointsAreBelowOneStep) {
  struct Case {
    const char* word;
    int resultType;
    bool levelUp;
    bool highTension;
    uint32_t cardId;
  };
  // A level up is a flag and not a type of its own, so resultType stays 0 for it. Both
  // communication words give type 2 and differ only in highTension. "NORNAL" and "NORMAL" are both
  // accepted and mean the same.
  for (const Case& c : { Case { "NORNAL", 0, false, false, 0 }, Case { "CARD_GET", 1, false, false, 110020003 },
                         Case { "LEVEL_UP", 0, true, false, 0 }, Case { "COMMUNICATION", 2, false, false, 0 },
                         Case { "HIGH_TENSION_COMMUNICATION", 2, false, true, 0 },
                         Case { "NORMAL", 0, false, false, 0 } }) {
    Work::AProduceEventExecuteParam step;
    std::snprintf(step.resultType, sizeof step.resultType, "%s", c.word);
    // Set for every word, so a cardId of 0 in the result shows that the card is taken over for
    // CARD_GET alone and not whenever the step happens to hold one.
    step.userCard.cardId = 110020003;
    // The last two arguments are the points held and the cost of one step. With 10 against 5 no
    // word may report short points.
    const Work::ProduceEventQuestResultData result = ProduceEventWork::questResultOf(step, 10, 5);
    EXPECT_EQ(c.resultType, result.resultType) << c.word;
    EXPECT_EQ(c.levelUp, result.levelUp) << c.word;
    EXPECT_EQ(c.highTension, result.highTension) << c.word;
    EXPECT_EQ(c.cardId, result.cardId) << c.word;
    EXPECT_FALSE(result.questPointShort) << c.word;
  }
  // The limit itself is enough: 4 points against a step of 5 are short, 5 against 5 are not.
  Work::AProduceEventExecuteParam step;
  EXPECT_TRUE(ProduceEventWork::questResultOf(step, 4, 5).questPointShort);
  EXPECT_FALSE(ProduceEventWork::questResultOf(step, 5, 5).questPointShort);
}

TEST_F(ProduceEventWorkTest, AnExecuteWithoutDeckPointOrCardLimitTakesThemFromTheLevelTable) {
  MUserLevel levelRow;
  levelRow.level = 10;
  levelRow.deckPoint = 77;
  levelRow.maxCardNum = 88;
  insert(levelRow);
  struct Case {
    int sent;
    int expected;
  };
  // Zero and negative values both count as not sent and are replaced from the MUserLevel row of
  // the answer's level: level 10 gives 77 deck points and 88 cards. A positive value wins over the
  // table, so 55 stays 55 for both.
  for (const Case& c : { Case { 0, 77 }, Case { -1, 77 }, Case { 55, 55 } }) {
    answer(kExecute, okReply(ids() + ",\"resultType\":\"NORNAL\",\"level\":10,\"exp\":30,\"coin\":500,\"addCoin\":20,"
                                     "\"decreaseVital\":5,\"maxVital\":120,\"questStatusType\":1,\"deckPoint\":" +
                             std::to_string(c.sent) + ",\"maxCardNum\":" + std::to_string(c.sent)));
    m_work.ApiRequestProduceExecute(kEvent, kQuest);
    pumpAnswer();
    const Data::ProduceEventData held = record();
    EXPECT_EQ(c.expected, held.deckPoint) << c.sent;
    EXPECT_EQ(c.sent == 55 ? 55 : 88, held.cardMax) << c.sent;
    EXPECT_EQ(10u, held.level);
    EXPECT_EQ(20u, held.addCoin);
    EXPECT_EQ(5, held.decreaseVital);
    EXPECT_EQ(120, held.questPointMax);
    // questStatusType 1 in the answer is stored as modeType 0; in the get test a 2 becomes 1.
    EXPECT_EQ(0, held.modeType);
    // Coins are kept in the cached money row and not in the event record, so they are checked
    // there.
    EXPECT_EQ(500, Work::UserRowStore::cachedMoney().coin);
  }
}

TEST_F(ProduceEventWorkTest, ACommunicationTakesTheImagesOnlyWhenTheLevelsBandDiffers) {
  // Levels 1 and 2 have separate rows with equal costume, pose and background. Moving between them
  // must therefore not count as an image change, while level 3 differs in all three values.
  for (const auto& row : { band(1, 1, 1, 1, "bg_a.jpg"), band(2, 2, 1, 1, "bg_a.jpg"), band(3, 3, 2, 3, "bg_b.jpg") }) {
    insert(row);
  }
  // `total` is the running gauge over all levels, as the server sends it; the record is expected
  // to hold the part inside the level.
  const auto communicate = [this](int newLevel, int total) {
    answer(kCommunication, okReply(ids() + ",\"successType\":2,\"memoriesLevel\":" + std::to_string(newLevel) +
                                   ",\"memoriesGage\":" + std::to_string(total) +
                                   ",\"addMemoriesGage\":30,\"totalPoint\":420,\"addRankingPoint\":40"));
    m_work.ApiRequestProduceCommunication(kEvent, kQuest, 1);
    pumpAnswer();
  };
  // The record starts without images from any band. The first answer keeps level 1, so the default
  // background stays although the row for level 1 names bg_a.jpg.
  startAt(1);
  communicate(1, 60);
  Data::ProduceEventData held = record();
  EXPECT_FALSE(m_work.getCommunicationResult().memoriesLevelChanged);
  EXPECT_FALSE(held.imageChanged);
  EXPECT_STREQ("produceEventQuestBG.jpg", held.backgroundImage);
  EXPECT_EQ(60u, held.memoriesGauge);
  // The index counts from 0 while successType counts from 1, so the 2 sent here becomes 1.
  EXPECT_EQ(1, m_work.getCommunicationResult().successIndex);
  EXPECT_EQ(420, held.rankingPoint);

  communicate(2, 150);  // same band: no image change
  held = record();
  EXPECT_TRUE(m_work.getCommunicationResult().memoriesLevelChanged);
  EXPECT_FALSE(held.imageChanged);
  EXPECT_EQ(1u, held.costumeType);
  EXPECT_EQ(50u, held.memoriesGauge);

  communicate(3, 300);  // the top level, in another band
  held = record();
  EXPECT_TRUE(held.imageChanged);
  EXPECT_EQ(2u, held.costumeType);
  EXPECT_EQ(3u, held.poseType);
  EXPECT_STREQ("bg_b.jpg", held.backgroundImage);
  EXPECT_EQ(200u, held.memoriesGauge);
  EXPECT_EQ(200, held.memoriesGaugeMax);

  // The answer is also kept as a user row, and that row holds the gauge after conversion: 200, not
  // the 300 that was sent.
  IUserProduceQuest quest;
  ASSERT_TRUE(
      Data::ProduceEventDataWork().getIUserProduceQuest(Data::MyUserData::getMyUserId(), kEvent, kQuest, &quest));
  EXPECT_EQ(3, quest.memoriesLevel);
  EXPECT_EQ(200, quest.memoriesGage);
  // totalPoint is already the new sum. The 40 in addRankingPoint is not added to it again,
  // otherwise this would be 460.
  EXPECT_EQ(420, ProduceEventWork::getUserRankingPoint(kEvent));
}

TEST_F(ProduceEventWorkTest, APremiumCommunicationEmptiesTheCachedStocksBeforeTheAnswersStocks) {
  const int userId = Data::MyUserData::getMyUserId();
  Data::ItemDataWork items;
  // Both stocks start with a count of 3, while the answer below names only the February one.
  // Without the emptying step the January stock would keep its 3, and the items would look owned
  // after being used.
  for (const char* expiry : { "2030-01-01T00:00:00", "2030-02-01T00:00:00" }) {
    IUserConsumeItemExpire stock;
    stock.userId = userId;
    stock.itemId = kPremiumItem + 1;
    stock.parentItemId = kPremiumItem;
    stock.count = 3;
    std::snprintf(stock.expireDatetime, sizeof stock.expireDatetime, "%s", expiry);
    items.setIUserConsumeItemExpire(stock);
  }
  startAt(1);
  const std::string item = "\"iuserConsumeItem\":{\"userId\":" + std::to_string(userId) + ",\"itemId\":" +
                           std::to_string(kPremiumItem) + ",\"count\":6}";
  const std::string stocks = "\"iuserConsumeItemExpireList\":[{\"userId\":" + std::to_string(userId) +
                             ",\"itemId\":" + std::to_string(kPremiumItem + 1) + ",\"parentItemId\":" +
                             std::to_string(kPremiumItem) +
                             ",\"count\":2,\"expireDatetime\":\"2030-02-01T00:00:00\"}]";
  answer(kCommunication,
         okReply(ids() + ",\"successType\":1,\"memoriesLevel\":1,\"memoriesGage\":10," + item + "," + stocks));
  // Item type 2 is the premium one. The type is remembered from sending until the answer has been
  // handled, then goes back to 0, because the answer itself carries no item type to tell that the
  // stocks must be emptied.
  m_work.ApiRequestProduceCommunication(kEvent, kQuest, 2);
  EXPECT_EQ(2, m_work.getPendingProduceItemType());
  pumpAnswer();
  EXPECT_EQ(0, m_work.getPendingProduceItemType());
  std::vector<int> counts;
  for (const IUserConsumeItemExpire& stock : items.getIUserConsumeItemExpireList(userId, kPremiumItem)) {
    counts.push_back(stock.count);
  }
  // Sorted because the check is about the counts and should not depend on the order in which the
  // list returns the stocks.
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ((std::vector<int> { 0, 2 }), counts) << "the January stock is emptied, February's takes the answer's count";
  IUserConsumeItem owned;
  ASSERT_TRUE(items.getIUserConsumeItem(&owned, userId, kPremiumItem));
  // The owned count comes from the answer's own item row. It is not worked out from the stocks,
  // which add up to 2.
  EXPECT_EQ(6, owned.count);
}

TEST_F(ProduceEventWorkTest, TheFeaturesResultCodesFollowTheTable) {
  // The event is both running and shown. That matters for code 10005, which leads to scene 13000
  // while the event is shown; the next test covers the same code once it no longer is.
  insertEvent(kEvent, -3600, 86400, -7200, 3 * 86400);
  struct Case {
    int kind;
    int status;
    std::string serverMessage;
    std::string platform;  // the scene change, "" for none
    std::string owner;  // what the owner heard, "" for nothing
  };
  // Every row fills either the scene change or the owner's error, never both: a failure that
  // leaves the screen is not reported to the owner as well. The same code can go either way
  // depending on the request, as 22307 and 24999 show. The row for 10002 carries a server message,
  // which is then the text shown.
  const std::vector<Case> cases = {
    { kExecute, 22307, "", "", "error 22307" },
    { kCommunication, 22307, "", "error 2 クエストPが足りません", "" },
    { kCommunication, 23804, "", "error 2 プレミアムアイテムが不足しています", "" },
    { kCommunication, 23805, "", "error 2 コミュニケーション状態ではありません", "" },
    { kExecute, 10005, "", "error 13000 イベントを終了しました。\nご参加ありがとうございました。", "" },
    { kExecute, 23802, "", "error 2 パラメーターが不正です", "" },
    { kGet, 23803, "", "error 2 パラメーターが不正です", "" },
    { kGet, 10002, "休止中です", "error 1000 休止中です", "" },
    { kGet, 24999, "", "error 1000 イベントの開催期間外です。マイページへ戻ります", "" },
    { kExecute, 24999, "", "", "error 24999" },  // the play screen takes its touches back
    { kCommunication, 24999, "", "", "error 24999" },
  };
  for (const Case& c : cases) {
    // Both logs are emptied for each case; otherwise the scene change or owner error of an earlier
    // row would be taken for the current one.
    m_platform.clear();
    m_owner.events.clear();
    answer(c.kind, codeReply(c.status, "\"errorMessage\":\"" + c.serverMessage + "\""));
    if (c.kind == kGet) m_work.ApiRequestProduceGet(kEvent, kQuest);
    if (c.kind == kExecute) m_work.ApiRequestProduceExecute(kEvent, kQuest);
    if (c.kind == kCommunication) m_work.ApiRequestProduceCommunication(kEvent, kQuest, 1);
    pumpAnswer();
    std::string change;
    for (const std::string& line : m_platform) {
      // rfind() with position 0 is a test for a prefix. It picks the scene change out of the log
      // and skips the "show" and "hide" entries around it.
      if (line.rfind("error ", 0) == 0) change = line;
    }
    EXPECT_EQ(c.platform, change) << c.kind << " " << c.status;
    EXPECT_EQ(c.owner.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.owner }, m_owner.events)
        << c.kind << " " << c.status;
    // A failed get must still hide the indicator, although the get does not show one itself.
    if (c.kind == kGet) {
      EXPECT_NE(m_platform.end(), std::find(m_platform.begin(), m_platform.end(), "hide")) << c.status;
    }
  }
  // One row of the table uses 10002, so its log line must appear exactly once over the whole loop.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("APIレスポンスでstatus=10002が返されました"));
}

TEST_F(ProduceEventWorkTest, EventOverLeadsHomeOnceTheEventIsNoLongerShown) {
  // The event ended two days ago and stopped being shown one day ago, so there is no event page
  // left to lead to, and 10005 goes to scene 1000.
  insertEvent(kEvent, -3 * 86400, -2 * 86400, -4 * 86400, -86400);
  answer(kGet, codeReply(10005));
  m_work.ApiRequestProduceGet(kEvent, kQuest);
  pumpAnswer();
  EXPECT_NE(m_platform.end(),
            std::find(m_platform.begin(), m_platform.end(), "error 1000 イベントの開催期間外です。マイページへ戻ります"));
  EXPECT_TRUE(m_owner.events.empty());
}

TEST_F(ProduceEventWorkTest, AFailedConnectionShowsThePopupAndTellsTheOwnerNothing) {
  m_server.setReply(pathOf(kExecute), LoopbackReply::error(500));
  m_work.ApiRequestProduceExecute(kEvent, kQuest);
  pumpAnswer();
  ASSERT_FALSE(m_platform.empty());
  // The longer size means that some message follows the button text. The wording is left open, so
  // changing it does not break this test.
  EXPECT_NE(m_platform.end(), std::find_if(m_platform.begin(), m_platform.end(), [](const std::string& line) {
              return line.rfind("popup 閉じる ", 0) == 0 && line.size() > std::string("popup 閉じる ").size();
            }));
  EXPECT_TRUE(m_owner.events.empty());
}

// Follows the rows that a get joins to its answer: the quest gives the character, the band around
// level 2 the images, and the quest item of type 2 the premium item, whose MConsumeItem row names
// its picture.
TEST_F(ProduceEventWorkTest, TheGetAnswerFillsTheRecordFromTheAnswerAndTheQuestsRows) {
  MProduceQuest quest;
  quest.eventId = kEvent;
  quest.produceQuestId = kQuest;
  quest.characterId = 12;
  insert(quest);
  // The refused background must not cost the rest of the row: costume 4 and pose 5 are still taken
  // from it.
  insert(band(1, 2, 4, 5, "../bg_escape.jpg"));
  MProduceQuestItem item;
  item.produceItemId = kPremiumItem;
  item.eventId = kEvent;
  item.produceItemType = 2;
  insert(item);
  MConsumeItem consume;
  consume.itemId = kPremiumItem;
  std::snprintf(consume.imagePath, sizeof consume.imagePath, "%s", "item_premium_40.png");
  insert(consume);
  answer(kGet, okReply(ids() + ",\"memoriesGage\":150,\"memoriesLevel\":2,\"questStatusType\":2,\"maxVital\":90,"
                               "\"level\":7,\"exp\":12,\"coin\":345"));
  m_work.ApiRequestProduceGet(kEvent, kQuest);
  pumpAnswer();
  const Data::ProduceEventData held = record();
  EXPECT_EQ(kEvent, held.produceEventId);
  EXPECT_EQ(kQuest, held.produceEventQuestId);
  EXPECT_EQ(1, held.modeType);
  EXPECT_EQ(12u, held.characterId);
  EXPECT_EQ(4u, held.costumeType);
  EXPECT_EQ(5u, held.poseType);
  EXPECT_STREQ("produceEventQuestBG.jpg", held.backgroundImage) << "a name leaving the folder is refused";
  EXPECT_EQ(static_cast<uint32_t>(kPremiumItem), held.premiumItemId);
  EXPECT_STREQ("item_premium_40.png", held.premiumItemImage);
  EXPECT_EQ(50u, held.memoriesGauge);
  EXPECT_EQ(200, held.memoriesGaugeMax);
  EXPECT_EQ(90, held.questPointMax);
  EXPECT_EQ(7u, held.level);
  // Level and coins also go to the cached status and money rows, so both places must agree with
  // the answer.
  EXPECT_EQ(7, Work::UserRowStore::cachedStatus().level);
  EXPECT_EQ(345, Work::UserRowStore::cachedMoney().coin);
  EXPECT_EQ((std::vector<std::string> { "success", "data" }), m_owner.events);
}

TEST(ProduceEventFileNameTest, ALongNameIsCutOnACharacterBoundaryAndAnUnsafeOneFallsBack) {
  // The loop stops at 100 characters, or 300 bytes, which is longer than the field can hold.
  std::string name;
  while (name.size() < 300) name += "あ";  // three bytes each
  name += ".png";
  char field[256];
  ProduceEventWork::copyFileName(field, name.c_str(), "fallback.png");
  // The field has room for 255 bytes and the terminator. 255 % 3 is 0, so the expected length is
  // 255 bytes, or 85 whole characters.
  EXPECT_EQ(255u - 255u % 3, std::string(field).size());
  // Four kinds of name are replaced as a whole rather than repaired: one with a parent step, an
  // absolute one, one with a backslash and an empty one.
  for (const char* unsafe : { "../up.png", "/abs.png", "a\\b.png", "" }) {
    ProduceEventWork::copyFileName(field, unsafe, "fallback.png");
    EXPECT_STREQ("fallback.png", field) << unsafe;
  }
}

TEST_F(ProduceEventWorkTest, TheGreatSuccessRateIsTheRoundedRatioOfTheGauges) {
  struct Rate {
    int superGauge;
    int successGauge;
    int rate;
  };
  // 150 / 100 is 1.5 and rounds up to 2, while 1.25 rounds down to 1. A lower gauge of 0 gives -1
  // instead of a division by zero.
  for (const Rate& r : { Rate { 150, 100, 2 }, Rate { 125, 100, 1 }, Rate { 175, 100, 2 }, Rate { 100, 0, -1 } }) {
    EXPECT_EQ(r.rate, ProduceEventWork::greatSuccessRateOf(r.superGauge, r.successGauge))
        << r.superGauge << "/" << r.successGauge;
  }
  startAt(1);
  // -1 stands for "no rate" and is returned until both rows of the pair exist. The rows go in one
  // at a time to check the steps before that.
  EXPECT_EQ(-1, ProduceEventWork::getGreateSuccessRate(false)) << "no rows";
  insert(memoriesReward(1, 3, 150));
  EXPECT_EQ(-1, ProduceEventWork::getGreateSuccessRate(false)) << "no success row";
  insert(memoriesReward(1, 1, 100));
  insert(memoriesReward(2, 3, 300));
  insert(memoriesReward(2, 1, 0));
  reloadMasters();
  // `false` reads communicationType 1, here 150 / 100, and `true` reads type 2, where the lower
  // gauge is 0.
  EXPECT_EQ(2, ProduceEventWork::getGreateSuccessRate(false));
  EXPECT_EQ(-1, ProduceEventWork::getGreateSuccessRate(true)) << "a success gauge of 0";
}

TEST_F(ProduceEventWorkTest, TheCurrentEventIsThePlayingOneBeforeOneOnlyShown) {
  EXPECT_EQ(-1, ProduceEventWork::getProduceEventEventId());
  // Goes in first and has the lowest id, so picking 42 shows that a playing event is preferred
  // over one that is merely shown, whatever the order.
  insertEvent(41, -3 * 86400, -86400, -4 * 86400, 86400);  // ended, still shown
  insertEvent(42, -3600, 3600, -7200, 7200);  // playing
  insertEvent(43, -3600, 3600, -7200, 7200, 8);  // another kind
  reloadMasters();
  EXPECT_EQ(42, ProduceEventWork::getProduceEventEventId());
  EXPECT_TRUE(ProduceEventWork::isEventPeriod(42));
  EXPECT_FALSE(ProduceEventWork::isEventPeriod(41));
  EXPECT_TRUE(ProduceEventWork::isEventPublic(41));
  EXPECT_TRUE(ProduceEventWork::isEventEnd(41));
  EXPECT_FALSE(ProduceEventWork::isEventEnd(42));
  // An id without a row counts as not shown rather than as an error.
  EXPECT_FALSE(ProduceEventWork::isEventPublic(99));
}

TEST_F(ProduceEventWorkTest, TheStoryCellsAreOrderedByTheirRequiredValueAndUnlockedWhenReached) {
  // Inserted out of order, so the sorted result cannot come from the order of insertion.
  for (int points : { 600, 100, 300 }) {
    MProduceRankingPointNovel row;
    row.eventId = kEvent;
    row.rankingPoint = points;
    row.novelId = 7000 + points;
    std::snprintf(row.novelTitle, sizeof row.novelTitle, "第%d話", points);
    insert(row);
  }
  for (int memoriesLevel : { 3, 1 }) {
    MProduceMemoriesLevelNovel row;
    row.eventId = kEvent;
    row.produceQuestId = kQuest;
    row.memoriesLevel = memoriesLevel;
    row.novelId = 8000 + memoriesLevel;
    insert(row);
  }
  // Marks the story of the 100-point cell (7000 + 100) as read, which makes that cell the one
  // expected not to be new.
  Data::OtherDataManager::sharedManager()->getONovelReadData()->insertAlreadyNovel(7100);
  // The last argument selects the kind of story. With 0 the list holds ranking stories and 300 is
  // a number of points; with a quest id, as further down, it holds that quest's memories stories
  // and the same argument is a memories level.
  const std::vector<Work::TEventStoryCellData> ranking = ProduceEventWork::getEventStoryCellDataList(kEvent, 300, 0);
  ASSERT_EQ(3u, ranking.size());
  std::vector<int> required;
  std::vector<bool> unlocked;
  std::vector<bool> unread;
  for (const auto& cell : ranking) {
    required.push_back(cell.requiredValue);
    unlocked.push_back(cell.unlocked);
    unread.push_back(cell.isNew);
    EXPECT_TRUE(cell.rankingKind);
  }
  EXPECT_EQ((std::vector<int> { 100, 300, 600 }), required);
  EXPECT_EQ((std::vector<bool> { true, true, false }), unlocked) << "points equal to a threshold reach it";
  // New means not read yet and does not depend on the lock: the 600 cell is still locked and
  // counts as new.
  EXPECT_EQ((std::vector<bool> { false, true, true }), unread);
  EXPECT_EQ("第100話", ranking[0].title);
  EXPECT_EQ((std::vector<int> { 100, 300, 600 }), ProduceEventWork::getEventRankingPointList(kEvent));

  const std::vector<Work::TEventStoryCellData> memories =
      ProduceEventWork::getEventStoryCellDataList(kEvent, 2, kQuest);
  ASSERT_EQ(2u, memories.size());
  EXPECT_EQ(8001, memories[0].novelId);
  // At level 2 the story for level 1 is open and the one for level 3 is not.
  EXPECT_TRUE(memories[0].unlocked);
  EXPECT_FALSE(memories[1].unlocked);
  EXPECT_FALSE(memories[0].rankingKind);
  EXPECT_TRUE(ProduceEventWork::getEventStoryCellDataList(kEvent, 2, kQuest + 1).empty());
}

TEST_F(ProduceEventWorkTest, TheEventMenusWayHomeClearsTheTwoKeptWordsOnly) {
  Data::ProduceEventData held;
  held.produceEventId = kEvent;
  held.produceEventQuestId = kQuest;
  held.rankingPoint = 420;
  held.keptWords = { 1, 7 };
  storeRecord(held);
  const auto& clear = FeatureServices::get().clearProduceEventMenuFlags;
  // An assertion that ends the test here, because calling an empty std::function would throw.
  ASSERT_TRUE(static_cast<bool>(clear)) << "the produce event fills it when it registers";
  clear();
  const Data::ProduceEventData after = record();
  EXPECT_EQ(0, after.keptWords[0]);
  // The remaining checks guard the rest of the record: the hook must write back what it read with
  // two words changed, and not store a fresh record.
  EXPECT_EQ(0, after.keptWords[1]);
  EXPECT_EQ(kEvent, after.produceEventId);
  EXPECT_EQ(kQuest, after.produceEventQuestId);
  EXPECT_EQ(420, after.rankingPoint);
}

TEST(ProduceEventStoryRulesTest, TheNextEpisodeIsTheFirstThresholdStrictlyAboveThePoints) {
  const std::vector<int> thresholds { 100, 300, 600 };
  struct Case {
    int points;
    bool found;
    int missing;
    int number;
  };
  // A threshold equal to the points is already reached, so 300 points look on to 600: 300 missing,
  // episode 3, counted from 1. At 600 and above nothing is left, and both numbers are 0.
  for (const Case& c : { Case { 0, true, 100, 1 }, Case { 100, true, 200, 2 }, Case { 300, true, 300, 3 },
                         Case { 599, true, 1, 3 }, Case { 600, false, 0, 0 }, Case { 900, false, 0, 0 } }) {
    const ProduceEventWork::NextEpisode next = ProduceEventWork::nextStoryEpisode(thresholds, c.points);
    EXPECT_EQ(c.found, next.found) << c.points;
    EXPECT_EQ(c.missing, next.missingPoints) << c.points;
    EXPECT_EQ(c.number, next.number) << c.points;
  }
  // An event without stories has no next episode, even at 0 points.
  EXPECT_FALSE(ProduceEventWork::nextStoryEpisode({}, 0).found);
}

}  // namespace
