// @file The school work over loopback: paths and bodies, resends, result codes and what the answers store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/StringData.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCJSONConverter.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/MasterRows.h"

namespace schoolmaptest {
namespace {

using apitest::codeReply;
using apitest::keysOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;

// These ids are handed to pathOf, and the path it returns is the key for scripting replies,
// counting sends and reading bodies on m_server. EachRequestGoesToItsPathWithItsBody ties each id
// to its literal path, so the other tests can use pathOf alone.
constexpr int kStatus = 131;
constexpr int kChat = 134;
constexpr int kAccept = 135;
constexpr int kClear = 136;
// The text says that a communication error occurred and that the game returns to the title screen.
// It is matched against the log, so it has to stay identical to the text the game logs.
constexpr const char* kGiveUp = "通信エラーが発生しました。タイトル画面へ戻ります";

// Takes the common keys from the generator's own default request, so a field added there needs no
// change here. The vectors are compared in order: the extras must follow the common keys in the
// order in which keysOf lists them for the sent body.
std::vector<std::string> commonKeysAnd(std::vector<std::string> extra) {
  std::vector<std::string> keys = keysOf(CCJSONConverter::sharedConverter()->dictionaryFrom(
      Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault()));
  keys.insert(keys.end(), extra.begin(), extra.end());
  return keys;
}

// A run of JSON members without outer braces, because okReply takes it as the extra content of a
// reply. The ids, the end time and the dateCount of 4 are asserted again in
// TheStatusStoresTheListsAndTheCounterAndLeavesTheMapsAlone, so change both together.
const char* kStatusBody =
    "\"placeInfoList\":[{\"placeId\":100,\"chatList\":[{\"chatId\":7,\"chatType\":\"CHAT\",\"chatReadFlg\":false}]}],"
    "\"appointmentList\":[{\"chatId\":8,\"appointmentId\":3,\"appointmentEndDatetime\":\"2020-01-02T10:00:00\","
    "\"endPlaceId\":100}],"
    "\"iuserAccessDateCount\":{\"userId\":501,\"functionType\":1,\"lastAccessDate\":\"2020-01-01\",\"dateCount\":4}";

class SchoolWorkRoadTest : public SchoolMapTest {
 protected:
  // Stops after 60 rounds at the latest and reports nothing if the text never came, so the caller
  // has to assert the outcome. The log is checked before each pump: if the text is already logged,
  // it returns without pumping at all.
  void pumpUntilGivenUp() {
    for (int round = 0; round < 60 && logged(kGiveUp) == 0; ++round) pump();
  }
};

TEST_F(SchoolWorkRoadTest, EachRequestGoesToItsPathWithItsBody) {
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  // Each request is pumped to its answer before the next one starts, which gives the events the
  // fixed order compared below.
  m_work.ApiRequestMapStatus(2);
  pumpAnswer();
  m_work.ApiRequestMapChat(7);
  pumpAnswer();
  m_work.ApiRequestMapAppointmentAccept(7, 3);
  pumpAnswer();
  m_work.ApiRequestMapAppointmentClear(9);
  pumpAnswer();
  EXPECT_EQ((std::vector<std::string> { "status", "chat", "accept", "clear" }), m_answers.events);
  EXPECT_EQ("/map/status2/", pathOf(kStatus));
  EXPECT_EQ("/map/chat/", pathOf(kChat));
  EXPECT_EQ("/map/appointment/accept/", pathOf(kAccept));
  EXPECT_EQ("/map/appointment/clear/", pathOf(kClear));
  EXPECT_EQ(commonKeysAnd({ "mapId" }), keysOf(bodyOf(pathOf(kStatus))));
  EXPECT_EQ(2.0, numberOf(bodyOf(pathOf(kStatus)), "mapId"));
  EXPECT_EQ(commonKeysAnd({ "chatId" }), keysOf(bodyOf(pathOf(kChat))));
  EXPECT_EQ(7.0, numberOf(bodyOf(pathOf(kChat)), "chatId"));
  EXPECT_EQ(commonKeysAnd({ "chatId", "appointmentTimeId" }), keysOf(bodyOf(pathOf(kAccept))));
  // The second argument of the accept call travels as appointmentTimeId: (7, 3) sends chatId 7 and
  // appointmentTimeId 3.
  EXPECT_EQ(3.0, numberOf(bodyOf(pathOf(kAccept)), "appointmentTimeId"));
  EXPECT_EQ(commonKeysAnd({ "chatId" }), keysOf(bodyOf(pathOf(kClear))));
  EXPECT_EQ(9.0, numberOf(bodyOf(pathOf(kClear)), "chatId"));
}

TEST_F(SchoolWorkRoadTest, UnknownCodesAndFailedTransfersResendUntilTheSixthLeadsToTheTitle) {
  // The two queued replies serve the first sends and the standing reply serves the rest: 20399,
  // then a 500, then 20316 four times. A result code and a failed transfer thus count towards the
  // same limit of six sends.
  m_server.queueReply(pathOf(kChat), LoopbackReply::json(codeReply(20399)));
  m_server.queueReply(pathOf(kChat), LoopbackReply::error(500));
  m_server.setReply(pathOf(kChat), LoopbackReply::json(codeReply(20316)));
  ASSERT_TRUE(m_work.ApiRequestMapChat(7));
  pumpUntilGivenUp();
  // Pumps on after the give-up, so that a seventh send or a late answer would still show in the
  // checks below.
  pumpAnswer(3);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kChat))) << "the request and five resends";
  // A resend has to carry the original argument, so all six bodies are read, not just the last.
  for (size_t index = 0; index < 6; ++index) EXPECT_EQ(7.0, numberOf(bodyOf(pathOf(kChat), index), "chatId")) << index;
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(1u, logged(kGiveUp));
  // Giving up is reported through the next scene and the logged text; the delegate gets neither an
  // answer nor an error.
  EXPECT_TRUE(m_answers.events.empty());
  EXPECT_TRUE(m_answers.errors.empty());
}

TEST_F(SchoolWorkRoadTest, AResentRequestThatSucceedsAnswersOnce) {
  m_server.queueReply(pathOf(kStatus), LoopbackReply::json(codeReply(20316)));
  m_server.queueReply(pathOf(kStatus), LoopbackReply::json(okReply(kStatusBody)));
  m_work.ApiRequestMapStatus(3);
  pumpAnswer(4);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(kStatus)));
  // Index 1 is the second send, the one made after the 20316.
  EXPECT_EQ(3.0, numberOf(bodyOf(pathOf(kStatus), 1), "mapId"));
  EXPECT_EQ(std::vector<std::string> { "status" }, m_answers.events);
  // One resend took place, yet the count reads 0 once the request has succeeded.
  EXPECT_EQ(0, m_work.getRetryCount());
}

TEST_F(SchoolWorkRoadTest, ResultCodesGoHomeOrReachTheDelegate) {
  // One row per result code. An errorScene of -1 means no scene is requested, a null shown skips
  // the popup check, and delegateErrors is 1 only where the code goes to the delegate instead of a
  // popup.
  struct Case {
    int code;
    const char* message;
    int errorScene;
    const char* shown;
    size_t delegateErrors;
  };
  // The expected popup text for rows whose errorMessage is empty. The rows keep its c_str(), so
  // this string has to outlive them.
  const std::string fallback = getStringDataForNetworkAPI(85);
  // 20313 and 20310 share one message, which shows that the code decides the route, not the text.
  // The loop does not reset the next scene id between rows, so the row expecting -1 stands first.
  const Case cases[] = {
    { 20313, "時間外です", -1, nullptr, 1 },
    { 20310, "時間外です", 1000, "時間外です", 0 },
    { 20307, "", 1000, fallback.c_str(), 0 },
    { 20315, "", 1000, fallback.c_str(), 0 },
    { 123456, "場所がありません", 1000, "場所がありません", 0 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Log and errors are emptied for each row because the counts below are exact: the fallback
    // text is expected for both 20307 and 20315 and would otherwise add up to 2.
    engine::LogRecorder::getInstance()->clear();
    m_answers.errors.clear();
    m_server.setReply(pathOf(kStatus),
                      LoopbackReply::json(codeReply(c.code, std::string("\"errorMessage\":\"") + c.message + "\"")));
    m_work.ApiRequestMapStatus(1);
    pumpAnswer(3);
    EXPECT_EQ(c.errorScene, SceneManager::getInstance()->getErrorNextSceneId());
    if (c.shown) {
      // The surrounding "] " and " (" are part of the match, so the popup's text must fill the
      // whole space between them.
      EXPECT_EQ(1u, logged(std::string("] ") + c.shown + " (")) << "the popup's text";
    }
    // Stops the test on a wrong count, since errors[0] is read next.
    ASSERT_EQ(c.delegateErrors, m_answers.errors.size());
    if (c.delegateErrors) {
      EXPECT_EQ(c.code, m_answers.errors[0].first);
      EXPECT_EQ(c.message, m_answers.errors[0].second);
    }
  }
  EXPECT_EQ(5u, m_server.sendCount(pathOf(kStatus))) << "none is sent again";
  // This test never calls record(), so a record found here would have come from one of the error
  // answers.
  EXPECT_EQ(nullptr, Data::GameDataManager::sharedManager()->getSchoolMapGameData()) << "nothing is stored";
}

TEST_F(SchoolWorkRoadTest, TheStatusStoresTheListsAndTheCounterAndLeavesTheMapsAlone) {
  // Starts with a raised refresh flag and two maps, so the test can tell what the answer resets
  // from what it keeps.
  Data::SchoolMapGameData* stale = record();
  stale->statusRefreshFlg = true;
  stale->mapList.resize(2);
  m_server.setReply(pathOf(kStatus), LoopbackReply::json(okReply(kStatusBody)));
  m_work.ApiRequestMapStatus(4);
  pumpAnswer();
  ASSERT_EQ(std::vector<std::string> { "status" }, m_answers.events);
  const Data::SchoolMapGameData* map = Data::GameDataManager::sharedManager()->getSchoolMapGameData();
  ASSERT_NE(nullptr, map);
  // kStatusBody holds no map id; the 4 comes from the request's argument.
  EXPECT_EQ(4, map->activeMapId);
  ASSERT_EQ(1u, map->placeInfoList.size());
  EXPECT_EQ(100, map->placeInfoList[0].placeId);
  ASSERT_EQ(1u, map->placeInfoList[0].chatList.size());
  EXPECT_EQ("CHAT", map->placeInfoList[0].chatList[0].chatType);
  ASSERT_EQ(1u, map->appointmentList.size());
  EXPECT_EQ("2020-01-02T10:00:00", map->appointmentList[0].appointmentEndDatetime);
  EXPECT_EQ(4, map->accessDateCount.dateCount);
  EXPECT_FALSE(map->statusRefreshFlg);
  EXPECT_EQ(2u, map->mapList.size()) << "the caller rebuilds";
  // The counter is stored twice: in the map record, checked above, and as a row of the user data.
  const auto rows = Data::UserDataManager::sharedManager()->getMyUserData()->getIUserAccessDateCountListAll();
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(4, rows[0]->dateCount);
}

TEST_F(SchoolWorkRoadTest, AcceptReplacesAKnownPlacesChatsAndClearAppendsAMissingPlace) {
  oneMapOneArea();
  Data::SchoolMapGameData* map = record();
  // Three chats to begin with, so that a size of 1 later proves replacement; merging the single
  // answered chat would give more.
  Work::PlaceInfo known;
  known.placeId = 100;
  known.chatList.resize(3);
  map->placeInfoList = { known };
  Work::MapAppointment before;
  before.chatId = 1;
  map->appointmentList = { before };

  // Place 200 is not in the record. The accept skips the place but still takes over the
  // appointment list, so chat 1 gives way to chat 2.
  m_server.setReply(pathOf(kAccept), LoopbackReply::json(okReply(
      "\"appointmentEndDatetime\":\"2020-01-02T10:00:00\",\"placeInfo\":{\"placeId\":200,\"chatList\":[]},"
      "\"appointmentList\":[{\"chatId\":2}]")));
  m_work.ApiRequestMapAppointmentAccept(7, 3);
  pumpAnswer();
  map = Data::GameDataManager::sharedManager()->getSchoolMapGameData();
  ASSERT_EQ(1u, map->placeInfoList.size()) << "an accept adds no entry";
  ASSERT_EQ(1u, map->appointmentList.size());
  EXPECT_EQ(2, map->appointmentList[0].chatId);

  m_server.setReply(pathOf(kAccept), LoopbackReply::json(okReply(
      "\"placeInfo\":{\"placeId\":100,\"chatList\":[{\"chatId\":5,\"chatType\":\"NOTHING\"}]},\"appointmentList\":[]")));
  m_work.ApiRequestMapAppointmentAccept(7, 3);
  pumpAnswer();
  map = Data::GameDataManager::sharedManager()->getSchoolMapGameData();
  ASSERT_EQ(1u, map->placeInfoList[0].chatList.size()) << "the known entry takes the answer's chats";
  EXPECT_EQ(5, map->placeInfoList[0].chatList[0].chatId);

  // Distinct starting values show which amount moves: type 40 raises chip from 5 to 120, while the
  // 999 of type 10 leaves coin at 77.
  IUserMoney money = Work::UserRowStore::cachedMoney();
  money.chip = 5;
  money.coin = 77;
  Work::UserRowStore::storeMoney(money);
  // The second accept emptied this list, so it is filled again to give the clear an old list to
  // hand over.
  map->appointmentList = { before };
  m_server.setReply(pathOf(kClear), LoopbackReply::json(okReply(
      "\"moneyList\":[{\"priceType\":10,\"count\":999},{\"priceType\":40,\"count\":120}],"
      "\"placeInfo\":{\"placeId\":300,\"chatList\":[{\"chatId\":6,\"chatType\":\"NOTHING\"}]},"
      "\"appointmentList\":[{\"chatId\":3}]")));
  m_work.ApiRequestMapAppointmentClear(1);
  pumpAnswer();
  map = Data::GameDataManager::sharedManager()->getSchoolMapGameData();
  ASSERT_EQ(2u, map->placeInfoList.size()) << "a clear appends a missing place";
  EXPECT_EQ(300, map->placeInfoList[1].placeId);
  ASSERT_EQ(1u, m_answers.oldAppointments.size());
  // The delegate gets the old list with chat 1, while the record itself already holds chat 3 from
  // the answer.
  EXPECT_EQ(1, m_answers.oldAppointments[0].chatId) << "the delegate hears the list before the answer";
  EXPECT_EQ(3, map->appointmentList[0].chatId);
  EXPECT_EQ(120, Work::UserRowStore::cachedMoney().chip);
  EXPECT_EQ(77, Work::UserRowStore::cachedMoney().coin) << "only price type 40 is taken";
  EXPECT_EQ((std::vector<std::string> { "accept", "accept", "clear" }), m_answers.events);
}

}  // namespace
}  // namespace schoolmaptest
