// @file The home arrival chain against a loopback server, with the scene changes recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <array>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/MyPageWork/MyPageTopWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/scene/downloading/DownloadingFeature.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/local/OResouceData.h"
#include "Classes/core/ZelvothTime.h"
#include "data/user/MyUserData.h"
#include "data/work/SchoolDataWork.h"
#include "data/work/DeckDataWork.h"
#include "data/db/MasterDB.h"
#include "data/local/OResouceData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/FeatureServices.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/MasterRows.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStampcard.h"
#include "data/user/IUserStatus.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Drives the arrival at home from the request for scene 1000 to the home scene itself, with a
// loopback server giving the answer. The chain may first open stamp cards, promotion stories or
// tutorial stories; those scenes are intercepted and noted in m_scenes. A test plays the return
// from such a scene by asking for 1000 again, and the chain goes on from where it stopped without
// a new request. Tests therefore set the reply and saved state first, call goHome(), and then
// compare noted scenes, home entries and stored data.
constexpr const char* kTopPath = "/mypage/top2/";
// These are the detours the chain can take: 1001 and 1004 for stamp cards, 150 for stories. Scene
// 1000 is not in the list and is counted through the scene history.
const int kRecorded[] = { 1001, 1004, 150 };

// Type and id are the parts the tests vary; the remaining fields are fixed, so cards are told
// apart by their id.
std::string stampCard(int type, int id) {
  return "{\"userId\":7,\"stampcardType\":" + std::to_string(type) + ",\"stampcardId\":" + std::to_string(id) +
         ",\"totalAcquireCount\":1,\"dayCount\":2,\"lastAcquiringDate\":\"2020-01-01 00:00:00\",\"stampcardCount\":3}";
}
// The two numbers are used differently: the promotion id is what checkAlreadyPlayNovel is asked
// about, not the novel id.
std::string promotion(int promotionId, int novelId) {
  return "{\"promotionId\":" + std::to_string(promotionId) + ",\"novelId\":" + std::to_string(novelId) + "}";
}

class MyPageChainTest : public apitest::ApiTest {
 protected:
  // The recorded scenes and the default answer are set last, on top of the running server and the
  // tables. A test that needs another answer replaces the default before goHome().
  void SetUp() override {
    apitest::ApiTest::SetUp();
    MyPageManager::destroyInstance();
    DownloadingFeature::registerFeature();
    testsupport::createMasterTable<IUserMainMission>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserDeckCard>();
    testsupport::createMasterTable<IUserDeck>();
    testsupport::createMasterTable<IUserStatus>();
    testsupport::createMasterTable<IUserStampcard>();
    testsupport::createMasterTable<IUserCard>();
    // Registers the static Java method with its signature, an int and a string and no result, so
    // that the call can be recorded and its arguments read.
    m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "sendLtv", "(ILjava/lang/String;)V");
    for (int scene : kRecorded) {
      // The lambda holds a pointer to this fixture, so the rows must not outlive it; TearDown
      // removes the same list of scenes.
      SceneInterceptRows::get().setRow(scene, [this](int id) {
        m_scenes.push_back(id);
        return true;
      });
    }
    answer("");
  }
  void TearDown() override {
    for (int scene : kRecorded) SceneInterceptRows::get().removeRow(scene);
    MyPageManager::destroyInstance();
    apitest::ApiTest::TearDown();
  }
  // Empty members become a single harmless field, so the answer still carries some home data.
  void answer(const std::string& members) {
    m_server.setReply(kTopPath, LoopbackReply::json(okReply(members.empty() ? "\"pvpBp\":3" : members)));
  }
  // The first main mission decides the first-mission guide step the home answer stores
  // (status 1: the guide points at the quest; 3: the guide is over, step 100).
  static void firstMission(int statusType) {
    IUserMainMission row;
    row.mainMissionId = 1;
    row.userId = Data::MyUserData::getMyUserId();
    row.statusType = statusType;
    Data::SchoolDataWork().setIUserMainMission(row);
  }
  static CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }
  // Asks for home and lets the answer arrive.
  void goHome() {
    // A scene change to 1000 starts the chain when none is running and continues it when one is
    // waiting. The pump rounds carry the request out and its answer back in.
    SceneManager::getInstance()->changeScene(1000, true);
    pump(4);
  }
  // Counts arrivals instead of looking at the last scene, so a test can tell one arrival from none
  // or two by comparing with the count taken before.
  size_t homeEntries() const {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), 1000));
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  // Holds the intercepted scenes in the order they were asked for, repeats included.
  std::vector<int> m_scenes;
};

TEST_F(MyPageChainTest, AnEmptyAnswerRunsThroughToHomeOnce) {
  answer("\"pvpBp\":4,\"pvpBpMaxRecoveryTime\":\"2020-01-01 10:00:00\",\"userMoney\":{\"coin\":55}");
  // Taken before the chain starts, because the history may already hold home entries.
  const size_t before = homeEntries();
  goHome();
  EXPECT_EQ(1u, m_server.sendCount(kTopPath));
  EXPECT_TRUE(m_scenes.empty());
  EXPECT_EQ(before + 1, homeEntries());
  // Step 0 is the chain at rest: it was reset on reaching home, so the next visit begins from the
  // start.
  EXPECT_EQ(0, MyPageManager::sharedManager()->getArrivalStep());
  EXPECT_TRUE(defaults()->getBoolForKey("mypageArrivalFlag", false));
  // The stored check time is written although there was no deck to look at, since an empty set of
  // decks passes the check.
  EXPECT_FALSE(defaults()->getStringForKey("CheckDeckValidateDatatime").empty()) << "no decks: all passed";
  // The PvP points and their full time reach the game-data manager and the notifications.
  const long full = ZelvothTime::getTimeFromAPIFormatJST("2020-01-01 10:00:00");
  // The time string is read as Japan time. The same value must reach both the game data and the
  // notification service, as the reminder for full points is set from it.
  EXPECT_EQ(4, Data::GameDataManager::sharedManager()->getPvpBp());
  EXPECT_EQ(full, Data::GameDataManager::sharedManager()->getPvpBpMaxRecoveryTime());
  EXPECT_EQ(full, FeatureServices::get().bpFullRecoveryTime());
  // The coin from the nested userMoney object lands in the user data, which the refused-answer
  // test below relies on staying untouched.
  EXPECT_EQ(55, Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserMoney()->coin);
}

TEST_F(MyPageChainTest, StampCardsGoFirstAndEachReturnGoesOn) {
  // The saved flag starts out false so that its later change to true can be attributed to this
  // run.
  defaults()->setBoolForKey("3418", false);
  // The answer mixes one card of type 1001, two of type 6 and one of type 1. The first of type 6
  // is taken out as the long-login card, and the other three remain in the list with ids 1, 3 and
  // 4.
  answer("\"stampCard\":[" + stampCard(1001, 1) + "," + stampCard(6, 2) + "," + stampCard(6, 3) + "," +
         stampCard(1, 4) + "]");
  goHome();
  EXPECT_EQ(std::vector<int>{ 1001 }, m_scenes) << "the select-login card";
  MyPageManager* manager = MyPageManager::sharedManager();
  ASSERT_TRUE(manager->isLongLoginStampExist());
  EXPECT_EQ(2, manager->getLongLoginStampCard()->stampcardId) << "the first card of type 6";

  // This is the return from the select-login scene. The long-login card comes next in 1004, and
  // the return from there leads to 1001 once more for the ordinary login cards.
  SceneManager::getInstance()->changeScene(1000, true);
  EXPECT_EQ((std::vector<int>{ 1001, 1004 }), m_scenes);
  SceneManager::getInstance()->changeScene(1000, true);
  EXPECT_EQ((std::vector<int>{ 1001, 1004, 1001 }), m_scenes);
  // Showing the long-login card uses it up, while the login cards are still waiting.
  EXPECT_FALSE(manager->isLongLoginStampExist());
  ASSERT_TRUE(manager->isLoginStampExist());
  std::vector<int> ids;
  for (const auto& card : manager->getMyPageParam().stampCard) ids.push_back(card.stampcardId);
  EXPECT_EQ((std::vector<int>{ 1, 3, 4 }), ids) << "the second card of type 6 stays a login card";
  EXPECT_TRUE(defaults()->getBoolForKey("3418", false));
  // Exactly one report goes to Java over the whole run, although several stamp scenes were opened.
  // Its second argument is the user id as text.
  const auto sent = m_java.recorder().callsTo("sendLtv");
  ASSERT_EQ(1u, sent.size());
  ASSERT_EQ(2u, sent[0].arguments.size());
  EXPECT_EQ(std::to_string(Data::MyUserData::getMyUserId()), sent[0].arguments[1].asString());

  // The login-stamp scene has shown every card.
  manager->updateLoginStampIndex();
  // Three calls match the three cards left in the list. With the index past the last one, the next
  // return finds no card and goes on to home.
  manager->updateLoginStampIndex();
  manager->updateLoginStampIndex();
  const size_t before = homeEntries();
  SceneManager::getInstance()->changeScene(1000, true);
  EXPECT_EQ(3u, m_scenes.size());
  EXPECT_EQ(before + 1, homeEntries());
  // The returns worked on the stored answer: four requests for scene 1000 led to a single request
  // to the server.
  EXPECT_EQ(1u, m_server.sendCount(kTopPath));
}

TEST_F(MyPageChainTest, NoPromotionPlaysBeforeTheGuideIsOver) {
  answer("\"promotion\":[" + promotion(11, 501) + "]");
  // Status 1 of the first mission makes the home answer store guide step 3, which is short of the
  // finished state. The promotion is held back for that reason and the chain passes straight
  // through to home.
  firstMission(1);
  const size_t before = homeEntries();
  goHome();
  EXPECT_EQ(3, defaults()->getIntegerForKey("tutorialLossTimeProgress"));
  EXPECT_TRUE(m_scenes.empty());
  EXPECT_EQ(before + 1, homeEntries());
}

TEST_F(MyPageChainTest, PromotionsPlayOnePerReturnInListOrder) {
  answer("\"promotion\":[" + promotion(11, 501) + "," + promotion(12, 502) + "]");
  // Status 3 ends the guide, which opens the way for promotions.
  firstMission(3);
  goHome();
  EXPECT_EQ(std::vector<int>{ 150 }, m_scenes);
  // A promotion is marked as played when its story opens, not when the player returns. Promotion
  // 12 is still unmarked here and therefore comes up on the next return.
  EXPECT_TRUE(MyPageManager::checkAlreadyPlayNovel(11));
  EXPECT_FALSE(MyPageManager::checkAlreadyPlayNovel(12));
  SceneManager::getInstance()->changeScene(1000, true);
  EXPECT_EQ((std::vector<int>{ 150, 150 }), m_scenes);
  EXPECT_TRUE(MyPageManager::checkAlreadyPlayNovel(12));
  const size_t before = homeEntries();
  // Both promotions are marked by now, so the third request finds nothing to play and reaches
  // home.
  SceneManager::getInstance()->changeScene(1000, true);
  EXPECT_EQ(2u, m_scenes.size());
  EXPECT_EQ(before + 1, homeEntries());
  EXPECT_EQ(1u, m_server.sendCount(kTopPath));
}

TEST_F(MyPageChainTest, ARefusedAnswerGoesOnEmptyAndLeavesTheCoin) {
  IUserMoney money;
  // The coin is stored before the refusal. An empty answer treated as real data would overwrite
  // the 77 with a default value.
  money.coin = 77;
  Data::UserDataManager::sharedManager()->getMyUserData()->setUserMoney(money);
  // A result code is a completed exchange and not a failed connection, so the chain goes on to
  // home with nothing in hand and does not retry.
  m_server.setReply(kTopPath, LoopbackReply::json(codeReply(20001)));
  const size_t before = homeEntries();
  goHome();
  EXPECT_EQ(before + 1, homeEntries());
  EXPECT_EQ(77, Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserMoney()->coin);
}

TEST_F(MyPageChainTest, SixFailedConnectionsEndAtTheTitle) {
  // setReply stays in force for every request, so the connection fails each time until the chain
  // gives up.
  m_server.setReply(kTopPath, LoopbackReply::error(500));
  SceneManager::getInstance()->changeScene(1000, true);
  const char* message = "マイページに遷移できませんでした。タイトル画面へ戻ります";
  // The number of rounds needed is not fixed, so the loop waits for the log message and stops
  // after 100 rounds at the latest; if it never comes, the checks below fail.
  for (int round = 0; round < 100 && logged(message) == 0; ++round) pump();
  // Six sends are the first attempt and five retries. After that the counter is back at 0, so a
  // later visit has its full number of attempts again.
  EXPECT_EQ(6u, m_server.sendCount(kTopPath));
  EXPECT_EQ(1u, logged(message));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(0, MyPageManager::sharedManager()->getMyPageTopWork()->getRetryCount());
}

TEST_F(MyPageChainTest, ASuccessResetsTheFailureCount) {
  // The queued replies are used up first, after which the default answer from SetUp takes over:
  // two failures and one success make three sends.
  m_server.queueReply(kTopPath, LoopbackReply::error(500));
  m_server.queueReply(kTopPath, LoopbackReply::error(500));
  goHome();
  // The extra rounds leave time for the retries, which do not fit into the rounds of goHome().
  pump(4);
  EXPECT_EQ(3u, m_server.sendCount(kTopPath));
  EXPECT_EQ(0, MyPageManager::sharedManager()->getMyPageTopWork()->getRetryCount());
}

// A deck holding card "11" in its first formation and "13", the same card at the same stage,
// in its second.
void duplicateDeck() {
  Data::MasterDB* db = Data::MasterDB::sharedDB();
  const std::string user = std::to_string(Data::MyUserData::getMyUserId());
  for (const char* id : { "11", "13" }) {
    // Both user cards point to card 500 at limit break 1, which is what makes them duplicates
    // although their user card ids differ.
    db->setMapFromSTRMAP("IUserCard", {}, { { "userCardId", id }, { "userId", user }, { "cardId", "500" },
                                            { "limitBreakCount", "1" } });
  }
  // One deck is enough; cachedSecondFormation() reads the first deck in the list.
  db->setMapFromSTRMAP("IUserDeck", {}, { { "userId", user }, { "deckNo", "1" }, { "useType", "1" } });
  // The two rows share the deck number and the place and differ in formationType, so "11" and "13"
  // do not compete for one slot.
  db->setMapFromSTRMAP("IUserDeckCard", {}, { { "userId", user }, { "deckNo", "1" }, { "dispNo", "1" },
                                              { "lineNo", "1" }, { "formationType", "1" }, { "userCardId", "11" } });
  db->setMapFromSTRMAP("IUserDeckCard", {}, { { "userId", user }, { "deckNo", "1" }, { "dispNo", "1" },
                                              { "lineNo", "1" }, { "formationType", "2" }, { "userCardId", "13" } });
}

// The device holds every data version a reply can announce, so the deck update goes straight out.
void holdAllVersions() {
  for (int group : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                     Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
    // The number is far above the versions the test replies announce, so nothing counts as
    // outdated and no download comes between the home answer and the deck update.
    Work::DownLoadWork::saveVersion(group, 1000000);
  }
}

// "no deck" keeps a missing deck apart from a deck whose second formation is empty, which is the
// very result one test expects.
std::vector<std::string> cachedSecondFormation() {
  const auto decks = Data::DeckDataWork().getIUserDeckListAll();
  return decks.empty() ? std::vector<std::string>{ "no deck" } : decks.front().subUserCardIds;
}

TEST_F(MyPageChainTest, ADuplicateCardLeavesTheDeckAndAFailedUpdateKeepsTheStoredTime) {
  duplicateDeck();
  // Confirms the starting point, so that the empty formation further down is known to come from
  // the check and not from a deck that never loaded.
  ASSERT_EQ(std::vector<std::string>{ "13" }, cachedSecondFormation());
  holdAllVersions();
  m_server.setReply("/deck/update/", LoopbackReply::error(500));
  const size_t before = homeEntries();
  goHome();
  pump(4);  // the deck update's round
  EXPECT_EQ(before + 1, homeEntries());
  // The duplicate is taken out of the local deck even though the server never accepted the update.
  EXPECT_TRUE(cachedSecondFormation().empty());
  // Without a stored time the check is due again on the next arrival, so the failed update gets
  // another chance. The notice stays down as well, since it announces a change that has been
  // accepted.
  EXPECT_EQ("", defaults()->getStringForKey("CheckDeckValidateDatatime")) << "the deck update failed";
  EXPECT_FALSE(MyPageManager::sharedManager()->showDeckUpdatePopup());
}

TEST_F(MyPageChainTest, AFailedDeckCheckSendsTheDeckUpdateWhoseSuccessRaisesTheNotice) {
  duplicateDeck();
  holdAllVersions();
  m_server.setReply("/deck/update/", LoopbackReply::json(okReply()));
  const size_t before = homeEntries();
  goHome();
  pump(4);  // the deck update's round
  EXPECT_EQ(before + 1, homeEntries());
  EXPECT_EQ(1u, m_server.sendCount("/deck/update/"));
  // Success stores the time, which starts the waiting period, and raises the flag that the home
  // scene reads to show its notice.
  EXPECT_FALSE(defaults()->getStringForKey("CheckDeckValidateDatatime").empty());
  EXPECT_TRUE(MyPageManager::sharedManager()->showDeckUpdatePopup());
}

TEST_F(MyPageChainTest, TheDeckCheckWaitsThreeDays) {
  duplicateDeck();
  // The answer sets the game clock to its responseDatetime.
  const long answered = ZelvothTime::getTimeFromAPIFormatJST("2024-05-01T12:00:00");
  // Three days are 259200 s and the stored time lies 259000 s back, so the check is 200 s short of
  // being due. The duplicate must still be there afterwards.
  defaults()->setStringForKey("CheckDeckValidateDatatime", ZelvothTime::getAPIFormat(answered - 259000));
  goHome();
  EXPECT_EQ(std::vector<std::string>{ "13" }, cachedSecondFormation()) << "checked less than three days ago";
}

TEST_F(MyPageChainTest, ReviewModeDropsTheFirstBeginnerGachaNotice) {
  // The flag lives in a shared manager, so the test lowers it again at its end.
  Data::GameDataManager::sharedManager()->setAppVersionFlag(true);
  // The notice type appears twice with counts 1 and 3. The remaining list of GIFT and count 3
  // shows that just the first of them was dropped and that the order was kept.
  answer("\"newArrivals\":[{\"count\":1,\"arrivalsType\":\"DRAW_BEGINNER_FREE_GACHA\"},{\"count\":2,\"arrivalsType\":"
         "\"GIFT\"},{\"count\":3,\"arrivalsType\":\"DRAW_BEGINNER_FREE_GACHA\"}]");
  goHome();
  const auto list = MyPageManager::sharedManager()->getNewArrivalsList();
  ASSERT_EQ(2u, list.size());
  EXPECT_STREQ("GIFT", list[0].arrivalsType);
  EXPECT_EQ(3, list[1].count);
  Data::GameDataManager::sharedManager()->setAppVersionFlag(false);
}

// Every running event of the answer: a raid boss not yet attacked and a relief request, a
// guild battle in its match and its entry period, the dice game's special map, a wish round.
constexpr const char* kRunningEvents =
    "\"raidEventInfo\":{\"specialEncountFlg\":true,\"appearsBossId\":12,\"appearsBossNotAttackFlg\":true,"
    "\"reliefRequestFlg\":true,\"reliefRequestNotAttackFlg\":false,\"appearsBossAttribute\":2},"
    "\"gvgEventInfo\":{\"battleStartFlg\":true,\"battleDateTime\":\"2024-05-02T20:00:00\"},"
    "\"eventAreaInfo\":{\"entryTerm\":true,\"remainingEntryEndTime\":\"01:02:03\"},"
    "\"dicegameEventInfo\":{\"specialMapFlg\":true},"
    "\"wishEventInfo\":{\"roundStartFlg\":true,\"roundDateTime\":\"2024-05-03T12:00:00\",\"roundId\":3}";

TEST_F(MyPageChainTest, TheRunningEventsReachTheGameDataManager) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::DiceGameData dice;
  // Set by the dice screens and not part of the home answer. The chain has to change specialMapFlg
  // inside the existing record instead of storing a new one, or this 4 would be lost.
  dice.raiseScreenValue = 4;
  data->setDiceGameData(&dice);
  answer(kRunningEvents);
  goHome();

  EXPECT_TRUE(data->isRaidBossAppear());
  EXPECT_EQ(12, data->getRaidBossID());
  EXPECT_TRUE(data->isRaidBossSpecialEncount());
  // A boss counts as new while the answer says it has not been attacked. The relief request has
  // that flag at false, so the request exists but is not new.
  EXPECT_TRUE(data->isRaidNewBoss());
  EXPECT_TRUE(data->isRaidReliefRequest());
  EXPECT_FALSE(data->isRaidNewReliefRequest());
  EXPECT_EQ(2, data->getRaidEventInfo().appearsBossAttribute);

  EXPECT_TRUE(data->isGvgEventRunning());
  EXPECT_TRUE(data->isGvgMatchStart());
  EXPECT_STREQ("2024-05-02T20:00:00", data->getGvgBattleDateTime());
  EXPECT_TRUE(data->isGvgEntryStart());
  // "01:02:03" is a remaining time and not a date: 3600 + 120 + 3 gives 3723 seconds.
  EXPECT_EQ(3723, ZelvothTime::getRemainSecondFromString(data->getGvgEntryDateTime()));

  ASSERT_TRUE(data->getDiceGameData(&dice));
  EXPECT_EQ(1, dice.specialMapFlg);
  EXPECT_EQ(4, dice.raiseScreenValue) << "the dice screens' value stays";

  const Data::WishRoundData& wish = data->getWishRoundData();
  EXPECT_TRUE(wish.roundStartFlg);
  EXPECT_EQ("2024-05-03T12:00:00", wish.roundDateTime);
  EXPECT_EQ(3, wish.roundId);
}

TEST_F(MyPageChainTest, AnAnswerWithoutTheEventsEndsThemInTheGameDataManager) {
  // What an earlier answer left.
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Fills each event's data with running values, so that a chain which skipped absent events would
  // be caught by the old values still standing.
  Data::RaidEventInfoData raid;
  raid.appearsBossId = 12;
  raid.reliefRequestFlg = true;
  raid.appearsBossAttribute = 2;
  data->setRaidEventInfo(raid);
  data->setGvgEventRunning(true);
  data->setGvgBattleInfo(true, "2024-05-02T20:00:00");
  data->setGvgEntryInfo(true, "01:02:03");
  Data::DiceGameData dice;
  dice.specialMapFlg = 1;
  data->setDiceGameData(&dice);
  data->setWishRoundData({ true, "2024-05-03T12:00:00", 3 });

  // The answer names no event at all, and a missing block has to be taken as the event being over.
  answer("\"pvpBp\":1");
  goHome();
  EXPECT_FALSE(data->isGvgEventRunning());
  EXPECT_FALSE(data->isGvgMatchStart());
  EXPECT_STREQ("", data->getGvgBattleDateTime());
  EXPECT_FALSE(data->isGvgEntryStart());
  EXPECT_STREQ("", data->getGvgEntryDateTime());
  EXPECT_FALSE(data->isRaidBossAppear());
  EXPECT_FALSE(data->isRaidReliefRequest());
  // The attribute falls back to -1 and not to 0, so "no boss" cannot be confused with a stored
  // value.
  EXPECT_EQ(-1, data->getRaidEventInfo().appearsBossAttribute);
  ASSERT_TRUE(data->getDiceGameData(&dice));
  EXPECT_EQ(0, dice.specialMapFlg);
  EXPECT_FALSE(data->getWishRoundData().roundStartFlg);
  EXPECT_EQ("", data->getWishRoundData().roundDateTime);
}



// ---- the mini-room tutorial's stories (step 6) ----

class MiniRoomTutorialChainTest : public MyPageChainTest {
 protected:
  // The story settings are read from MConfig, a table the other chain tests do without.
  void SetUp() override {
    MyPageChainTest::SetUp();
    testsupport::createMasterTable<MConfig>();
  }
  // Values are stored as text, numbers and dates included, and are copied without a length check,
  // so key and value must fit the row's arrays.
  static void config(const char* key, const std::string& value) {
    MConfig row;
    std::strcpy(row.configKeyType, key);
    std::strcpy(row.value, value.c_str());
    testsupport::insertRow(row);
  }
  static constexpr const char* kUpdatePath = "/minivoth/tutorial/update/";
};

TEST_F(MiniRoomTutorialChainTest, TheFirstStoryOpensOnceTheTutorialIsOverAndItsReadingIsReported) {
  // This 150 is a novel id. The 150 expected in m_scenes is the story scene, and the two being
  // equal carries no meaning.
  config("MINIVOTH_TUTORIAL_BEFORE_RELESED_NOVEL_ID", "150");
  config("MINIVOTH_TUTORIAL_PROMOTION_ID", "9");
  answer("\"minivothTutorialProgressType\":0");
  firstMission(3);
  goHome();
  EXPECT_EQ(std::vector<int> { 150 }, m_scenes);
  // The chain waits at step 6 while the story plays. The arrival flag is still false, and reading
  // it with a default of true makes sure that a missing key would fail the test.
  EXPECT_EQ(6, MyPageManager::sharedManager()->getArrivalStep());
  EXPECT_FALSE(defaults()->getBoolForKey("mypageArrivalFlag", true));
  EXPECT_TRUE(MyPageManager::checkAlreadyPlayNovel(9));

  m_server.setReply(kUpdatePath, LoopbackReply::json(okReply("\"progressType\":1")));
  // The home answer announced data versions, and these are forgotten here so that the progress
  // update is sent at once on the return.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  const size_t before = homeEntries();
  // The return from the story sends the update. The progress of 1 is taken from the server's
  // reply, and the chain then reaches home.
  SceneManager::getInstance()->changeScene(1000, true);
  pump(4);
  EXPECT_EQ(1u, m_server.sendCount(kUpdatePath));
  EXPECT_EQ(1, Work::VothTutorialWork::getTutorialProgressType());
  EXPECT_EQ(before + 1, homeEntries());
}

TEST_F(MiniRoomTutorialChainTest, TheReleasedStoryFollowsOnceTheMissionIsClearedAndTheReleasePassed) {
  // Progress 11 waits for two conditions: main mission 1 cleared, which firstMission(3) provides,
  // and a release time that has passed, which the date in 2019 does against the game clock taken
  // from the answer.
  config("MINIVOTH_TUTORIAL_REQUIREMENT_MAIN_MISSION_ID", "1");
  config("MINIVOTH_TUTORIAL_RELEASE_DATETIME", "2019-12-30T00:00:00");
  config("MINIVOTH_TUTORIAL_RELEASED_NOVEL_ID", "160");
  answer("\"minivothTutorialProgressType\":11");
  m_server.setReply(kUpdatePath, LoopbackReply::json(okReply("\"progressType\":21")));
  // The home answer announces data versions 0, which the device holds: the update goes straight out.
  for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                    Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
    Work::DownLoadWork::saveVersion(kind, 0);
  }
  firstMission(3);
  goHome();
  ASSERT_EQ(1u, m_server.sendCount(kUpdatePath));
  // The request itself must carry 21. The stored value checked next could also have come from the
  // reply, which says 21 too.
  EXPECT_EQ(21.0, apitest::numberOf(bodyOf(kUpdatePath), "progressType"));
  EXPECT_EQ(21, Work::VothTutorialWork::getTutorialProgressType());
  // The expected 150 is the story scene; the novel configured for it is 160.
  EXPECT_EQ(std::vector<int> { 150 }, m_scenes);
}

TEST_F(MiniRoomTutorialChainTest, WithoutTheReleaseTheChainGoesHome) {
  config("MINIVOTH_TUTORIAL_REQUIREMENT_MAIN_MISSION_ID", "1");
  // The same setup as the test before except for the release time, which lies after the game clock
  // of 2024. The mission is cleared, so the release alone holds the story back.
  config("MINIVOTH_TUTORIAL_RELEASE_DATETIME", "2030-01-01T00:00:00");
  config("MINIVOTH_TUTORIAL_RELEASED_NOVEL_ID", "160");
  answer("\"minivothTutorialProgressType\":11");
  firstMission(3);
  const size_t before = homeEntries();
  goHome();
  // The progress of the home answer is stored even when no story follows, while no update is sent
  // and the chain ends at home.
  EXPECT_EQ(11, Work::VothTutorialWork::getTutorialProgressType()) << "the answer's progress is stored";
  EXPECT_EQ(0u, m_server.sendCount(kUpdatePath));
  EXPECT_TRUE(m_scenes.empty());
  EXPECT_EQ(before + 1, homeEntries());
}

}  // namespace
