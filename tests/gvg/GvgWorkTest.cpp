// @file The guild-battle work over loopback: each kind's body, the busy guard, resends and their title exit, result codes, and what the answers store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCValue.h"
#include "tests/gvg/GvgTestKit.h"

namespace gvgtest {
namespace {

using apitest::codeReply;
using apitest::keysOf;
using apitest::kindOf;
using apitest::numberOf;
using apitest::okReply;
using apitest::textOf;
using testsupport::LoopbackReply;
using Work::GvgWork;

// Drives one guild-battle work against the loopback server and checks both ends: the bodies it
// posts, and what its answers leave in the data manager, the guild-battle manager and the
// recording delegate. A test first sets or queues a reply, then sends a request, then pumps rounds
// until the answer has been handled; only after that are the logs and stores read. Failures are
// followed through the number of sends and the platform entries. This constant is one such whole
// entry, in the order exit, scene, API id and message.
const std::string kGiveUp = "retry 2 242 通信エラーが発生しました。タイトル画面へ戻ります";

// The keys every request carries are taken from the generator itself, so the expectations follow
// it when the common part changes. The result is compared as an ordered list, with the request's
// own keys after the common ones.
std::vector<std::string> withCommon(const std::vector<std::string>& keys) {
  std::vector<std::string> all = keysOf(CCJSONConverter::sharedConverter()->dictionaryFrom(
      Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault()));
  all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

// Members only, without outer braces, because okReply puts them into the full answer. The two
// sides have different names and card ids, 11 and 12, so a mix-up between them shows.
const char* const kStatusMembers =
    "\"bed\":\"2020/01/01 12:00:00\",\"bp\":3,\"gmi\":7,\"bpd\":\"2020/01/01 10:00:00\",\"l\":40,\"ml\":50,"
    "\"dpnr\":3,\"bnf\":true,\"gb\":{\"gn\":\"own circle\",\"un\":\"leader\",\"p\":{\"cardId\":11}},"
    "\"egb\":{\"gn\":\"enemy circle\",\"p\":{\"cardId\":12}},\"ugs\":{\"p\":100},\"egs\":{\"p\":90},"
    "\"cbs\":{\"c\":1,\"r\":2},\"fs\":{\"c\":5,\"m\":10},\"ghl\":[{\"hat\":6,\"jh\":{\"jun\":\"new\"}}],"
    "\"bhd\":\"2020/01/01 09:30:00\"";

// An attack answer whose one action is a super-cooperation of the player's card shown third.
const char* const kBattleMembers =
    "\"bp\":2,\"bpd\":\"2020/01/01 11:00:00\",\"bhd\":\"2020/01/01 09:45:00\",\"ugs\":{\"p\":120,\"c\":3},"
    "\"egs\":{\"p\":80},\"l\":30,\"ml\":50,\"c\":[{\"c\":3,\"un\":\"a\"},{\"c\":2,\"un\":\"b\"}],"
    "\"gh\":{\"hat\":2,\"ah\":{\"eun\":\"foe\"}},"
    "\"gs\":{\"tui\":77,\"w\":true,\"ud\":{\"mcl\":[{\"uci\":\"u1\",\"ci\":5,\"dn\":3}]},"
    "\"tud\":{\"mcl\":[{\"uci\":\"e1\",\"ci\":6,\"dn\":1,\"e\":true}]},"
    "\"gtl\":[{\"al\":[{\"uci\":\"u1\",\"iscs\":true,\"scsi\":9}]}]}";

// A null body, an absent key and a value that is not a boolean all read as false. A test expecting
// false therefore checks the value's kind first.
bool flagOf(CCDictionary* body, const char* key) {
  auto* flag = body ? dynamic_cast<CCBool*>(body->objectForKey(key)) : nullptr;
  return flag && flag->getValue();
}

class GvgWorkTest : public GvgTest {
 protected:
  void SetUp() override {
    GvgTest::SetUp();
    m_work.setDelegate(&m_answers);
  }

  // Declared before the work, so it is destroyed after it and the work's delegate pointer stays
  // valid for the work's whole life.
  GvgAnswers m_answers;
  GvgWork m_work;
};

// Each case is sent, answered and compared before the next one starts, because all of them share
// one work and a waiting request would block a guarded one.
TEST_F(GvgWorkTest, EachKindPostsItsPathWithItsKeys) {
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  struct Case {
    int kind;
    const char* path;
    std::function<void(GvgWork&)> send;
    std::vector<std::string> keys;
    // Null for kinds that add no keys of their own; the loop skips it then.
    std::function<void(CCDictionary*)> check;
  };
  const std::vector<Case> cases = {
    { GvgWork::kHistoryList, "/gvg/history/list/get/", [](GvgWork& w) { w.ApiRequestHistoryList(); }, {}, nullptr },
    { GvgWork::kHistoryResult, "/gvg/history/result/", [](GvgWork& w) { w.ApiRequestHistoryResult(31); },
      { "gvgMachingId" },
      [](CCDictionary* body) {
        EXPECT_EQ("number", kindOf(body->objectForKey("gvgMachingId")));
        EXPECT_EQ(31.0, numberOf(body, "gvgMachingId"));
      } },
    { GvgWork::kBattleHistory, "/gvg/battle/history/", [](GvgWork& w) { w.ApiRequestBattleHistory(32); },
      { "gvgMachingId" }, [](CCDictionary* body) { EXPECT_EQ(32.0, numberOf(body, "gvgMachingId")); } },
    { GvgWork::kBattle, "/gvg/battle/",
      [](GvgWork& w) { w.ApiRequestBattle(GvgCommon::kGvgHistoryActionFullAttack); }, { "actionType" },
      [](CCDictionary* body) { EXPECT_EQ(3.0, numberOf(body, "actionType")); } },
    { GvgWork::kBattleStatus, "/gvg/battle/status/",
      [](GvgWork& w) { w.ApiRequestBattleStatus("2020/01/01 09:00:00", true); },
      { "gvgBattleHistoryDate", "gvgBaseInfoFlg" },
      [](CCDictionary* body) {
        EXPECT_EQ("string", kindOf(body->objectForKey("gvgBattleHistoryDate")));
        EXPECT_EQ("2020/01/01 09:00:00", textOf(body, "gvgBattleHistoryDate"));
        // The flag has to arrive as a JSON boolean, not as the number 1.
        EXPECT_EQ("bool", kindOf(body->objectForKey("gvgBaseInfoFlg")));
      } },
    { GvgWork::kOracle, "/gvg/oracle/", [](GvgWork& w) { w.ApiRequestOracle(); }, {}, nullptr },
    { GvgWork::kMemberList, "/gvg/member/", [](GvgWork& w) { w.ApiRequestMemberList(GvgCommon::kGvgGuildTypeEnemy); },
      { "guildType" }, [](CCDictionary* body) { EXPECT_EQ(2.0, numberOf(body, "guildType")); } },
    { GvgWork::kSupport, "/gvg/support/", [](GvgWork& w) { w.ApiRequestSupport(2147483648u); }, { "supportUserId" },
      [](CCDictionary* body) {
        // 2147483648 is one more than a signed 32-bit integer can hold. Sent as text, the id
        // arrives digit for digit.
        EXPECT_EQ("string", kindOf(body->objectForKey("supportUserId")));
        EXPECT_EQ("2147483648", textOf(body, "supportUserId"));
      } },
    { GvgWork::kEventTop, "/gvg/top/", [](GvgWork& w) { w.ApiRequestGvgEventTop(); }, {}, nullptr },
    { GvgWork::kEventAreaEntry, "/event/area/entry/", [](GvgWork& w) { w.ApiRequestEventAreaEntry(4, 5, 6); },
      { "eventId", "gradeId", "areaId" },
      [](CCDictionary* body) {
        EXPECT_EQ(4.0, numberOf(body, "eventId"));
        EXPECT_EQ(5.0, numberOf(body, "gradeId"));
        EXPECT_EQ(6.0, numberOf(body, "areaId"));
      } },
    { GvgWork::kEventAreaList, "/event/area/list/", [](GvgWork& w) { w.ApiRequestEventAreaList(4, 5); },
      { "eventId", "gradeId" }, [](CCDictionary* body) { EXPECT_EQ(5.0, numberOf(body, "gradeId")); } },
  };
  for (const Case& c : cases) {
    c.send(m_work);
    answer();
    ASSERT_EQ(c.path, pathOf(apiOf(c.kind))) << c.kind;
    CCDictionary* body = bodyOf(c.path);
    ASSERT_NE(nullptr, body) << c.path;
    // Comparing the full list also catches a key too many, which the single checks would miss.
    EXPECT_EQ(withCommon(c.keys), keysOf(body)) << c.path;
    if (c.check) c.check(body);
  }
}

TEST_F(GvgWorkTest, AGuardedRequestWhileAnotherWaitsSendsNothingButTheAreaListGoesOut) {
  replyTo(apiOf(GvgWork::kBattleStatus), okReply());
  m_work.ApiRequestBattleStatus("", true);
  // Dropped, not queued: after the answer there is still one send and one callback.
  m_work.ApiRequestBattleStatus("", true);
  EXPECT_TRUE(m_work.isBusy());
  answer();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(apiOf(GvgWork::kBattleStatus))));
  EXPECT_EQ((std::vector<std::string> { "status" }), m_answers.events);
  EXPECT_FALSE(m_work.isBusy());

  replyTo(apiOf(GvgWork::kEventAreaList), okReply());
  // The oracle request is left unanswered here so that the work is busy when the area list is
  // sent.
  m_work.ApiRequestOracle();
  ASSERT_TRUE(m_work.isBusy());
  m_work.ApiRequestEventAreaList(4, 5);
  answer();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(apiOf(GvgWork::kEventAreaList))));
}

// With every reply a 500, the first send and five resends make six. The sixth failure records the
// title exit, sets the retry count back to 0 and frees the work.
TEST_F(GvgWorkTest, FiveFailuresAreResentWithTheStoredDateAndTheSixthLeadsToTheTitle) {
  m_server.setReply(pathOf(apiOf(GvgWork::kBattleStatus)), LoopbackReply::error(500));
  m_work.ApiRequestBattleStatus("2020/01/01 08:00:00", true);
  pumpUntilGivenUp();
  const std::string path = pathOf(apiOf(GvgWork::kBattleStatus));
  ASSERT_EQ(6u, m_server.sendCount(path)) << "the request and five resends";
  EXPECT_EQ(1u, count(kGiveUp));
  EXPECT_EQ(0, m_work.getRetryCount());
  EXPECT_FALSE(m_work.isBusy());
  // Index 0 is the original request, which still carries the caller's true.
  EXPECT_TRUE(flagOf(bodyOf(path, 0), "gvgBaseInfoFlg"));
  // Resends are built from the stored date with the base flag turned off, so they differ from the
  // first body in that flag.
  for (size_t resend = 1; resend < 6; ++resend) {
    CCDictionary* body = bodyOf(path, resend);
    ASSERT_NE(nullptr, body);
    EXPECT_EQ("2020/01/01 08:00:00", textOf(body, "gvgBattleHistoryDate")) << resend;
    // Checked before the value, since an absent flag would read as false too.
    EXPECT_EQ("bool", kindOf(body->objectForKey("gvgBaseInfoFlg"))) << resend;
    EXPECT_FALSE(flagOf(body, "gvgBaseInfoFlg")) << resend;
  }

  // A later request of the same work goes out again.
  replyTo(apiOf(GvgWork::kBattleStatus), okReply());
  m_work.ApiRequestBattleStatus("", false);
  answer();
  // Six sends from the failed run plus this one; giving up does not leave the work blocked.
  EXPECT_EQ(7u, m_server.sendCount(path));
}

TEST_F(GvgWorkTest, FailedAreaRequestsAreNotResent) {
  for (int kind : { GvgWork::kEventAreaEntry, GvgWork::kEventAreaList }) {
    m_server.setReply(pathOf(apiOf(kind)), LoopbackReply::error(500));
  }
  m_work.ApiRequestEventAreaEntry(1, 2, 3);
  // Three rounds leave time for a resend to show up, so a count of one means that none was made.
  answer(3);
  m_work.ApiRequestEventAreaList(1, 2);
  answer(3);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(apiOf(GvgWork::kEventAreaEntry))));
  EXPECT_EQ(1u, m_server.sendCount(pathOf(apiOf(GvgWork::kEventAreaList))));
  EXPECT_TRUE(m_answers.events.empty());
}

TEST_F(GvgWorkTest, AnUnreadableAnswerIsResentOnlyWhenTheRequestOnlyReads) {
  const std::string status = pathOf(apiOf(GvgWork::kBattleStatus));
  // Queued replies are used in order: the first send gets the HTML text and the resend gets the
  // valid answer.
  m_server.queueReply(status, LoopbackReply::json("<html>busy</html>"));
  m_server.queueReply(status, LoopbackReply::json(okReply()));
  m_work.ApiRequestBattleStatus("d", false);
  answer(4);
  EXPECT_EQ(2u, m_server.sendCount(status));
  EXPECT_EQ((std::vector<std::string> { "status" }), m_answers.events);
  EXPECT_FALSE(m_work.isBusy());

  replyTo(apiOf(GvgWork::kBattle), "not json");
  m_work.ApiRequestBattle(GvgCommon::kGvgHistoryActionAttack);
  answer(4);
  // An attack changes the battle, and an unreadable answer does not tell whether the server
  // carried it out. Sending it again could spend a second attack.
  EXPECT_EQ(1u, m_server.sendCount(pathOf(apiOf(GvgWork::kBattle)))) << "the attack may already have run";
  EXPECT_FALSE(m_work.isBusy());
  // The count rises even though nothing is resent.
  EXPECT_EQ(1, m_work.getRetryCount()) << "counted as a failure";
}

// Three groups of codes are covered: those that leave for an error scene, those handed to the
// delegate with their code and message, and an unlisted one, 12345, which is treated as a failure
// and resent.
TEST_F(GvgWorkTest, ResultCodesReachTheirExits) {
  struct Case {
    int code;
    std::string platform;  // expected entry, or "" for none
    bool toDelegate;
    size_t sends;
  };
  const std::vector<Case> cases = {
    { 10005, "error 1000 T|M", false, 1 },
    { 23703, "error 16000 T|M", false, 1 },
    { 24101, "error 16000 T|M", false, 1 },
    { 24104, "", true, 1 },
    { 24106, "", true, 1 },
    { 24116, "", true, 1 },
    { 12345, "", false, 2 },
  };
  const std::string path = pathOf(apiOf(GvgWork::kMemberList));
  for (const Case& c : cases) {
    // Replies, send log, platform entries and errors are all emptied, because a second reply left
    // unused by one case would otherwise answer the next.
    m_server.clearReplies();
    m_server.clearLog();
    m_platform.clear();
    m_answers.errors.clear();
    m_server.queueReply(path, LoopbackReply::json(codeReply(c.code, "\"errorTitle\":\"T\",\"errorMessage\":\"M\"")));
    // Reached only by a resend. For 12345 the first reply fails and this one succeeds, giving two
    // sends and no error.
    m_server.queueReply(path, LoopbackReply::json(okReply()));
    m_work.ApiRequestMemberList(GvgCommon::kGvgGuildTypeMine);
    answer(4);
    EXPECT_EQ(c.sends, m_server.sendCount(path)) << c.code;
    // An empty entry skips this check; for those rows the send count and the delegate's errors
    // carry the result.
    if (!c.platform.empty()) {
      EXPECT_TRUE(saw(c.platform)) << c.code;
    }
    if (c.toDelegate) {
      ASSERT_EQ(1u, m_answers.errors.size()) << c.code;
      EXPECT_EQ(c.code, m_answers.errors[0].first);
      EXPECT_EQ("M", m_answers.errors[0].second);
    } else {
      EXPECT_TRUE(m_answers.errors.empty()) << c.code;
    }
  }
}

TEST_F(GvgWorkTest, OnlyTheStatusPollLeavesTheTokenUnstored) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  replyTo(apiOf(GvgWork::kBattleStatus), okReply("\"token\":\"from-status\""));
  m_work.ApiRequestBattleStatus("", false);
  answer();
  // The answer did contain a token, so a different stored text shows that the poll passed it over.
  // The member list below stores its token from the same kind of answer.
  EXPECT_NE("from-status", data->getTokenText());
  replyTo(apiOf(GvgWork::kMemberList), okReply("\"token\":\"from-members\""));
  m_work.ApiRequestMemberList(GvgCommon::kGvgGuildTypeMine);
  answer();
  EXPECT_EQ("from-members", data->getTokenText());
}

TEST_F(GvgWorkTest, AnAttackAnswerIsStoredBeforeTheDelegateHearsOfIt) {
  replyTo(apiOf(GvgWork::kBattle), okReply(kBattleMembers));
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Starting values that the answer does not contain, so a hook that never ran cannot look like a
  // stored result.
  int bpInside = -1;
  long fullInside = -1;
  std::string dateInside;
  int ownPointsInside = -1;
  Work::APIGvgBattleParam kept;
  // The values are read inside the callback because reads made after it could not tell whether
  // storing came before or after the delegate was told.
  m_answers.onBattle = [&] {
    bpInside = data->getPvpBp();
    fullInside = data->getPvpBpMaxRecoveryTime();
    GvgManager* manager = GvgManager::sharedManager();
    dateInside = manager->getGvgBattleHistoryDate();
    ownPointsInside = manager->getGvgGuildStatus(false).p;
    kept = manager->getApiGvgBattleParam();
  };
  m_work.ApiRequestBattle(GvgCommon::kGvgHistoryActionAttack);
  answer();
  ASSERT_EQ((std::vector<std::string> { "battle" }), m_answers.events);
  EXPECT_EQ(2, bpInside);
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2020/01/01 11:00:00"), fullInside);
  EXPECT_EQ("2020/01/01 09:45:00", dateInside);
  EXPECT_EQ(120, ownPointsInside);
  // Read after the callback, so this shows only that the enemy's points were stored, not when.
  EXPECT_EQ(80, GvgManager::sharedManager()->getGvgGuildStatus(true).p);
  EXPECT_EQ(77, kept.gs.tui);
  EXPECT_EQ("foe", kept.gh.ah.eun);
  ASSERT_EQ(1u, kept.superCooperationSerifMap.size()) << "one entry per acting card";
  // The one action is by card u1, whose display number is 3 in the answer's own card list, so the
  // lines are filed under 3.
  EXPECT_EQ(3, kept.superCooperationSerifMap.begin()->first) << "keyed by the card's display number";
  EXPECT_EQ(0, m_work.getRetryCount());

  // A heal stores the same values without a replay and tells its own slot.
  m_answers.events.clear();
  // The same reply is still set and still contains the super-cooperation action. The empty map
  // afterwards therefore comes from the action type asked for, not from the answer.
  m_work.ApiRequestBattle(GvgCommon::kGvgHistoryActionRecoverLife);
  answer();
  EXPECT_EQ((std::vector<std::string> { "recoverLife" }), m_answers.events);
  EXPECT_TRUE(GvgManager::sharedManager()->getApiGvgBattleParam().superCooperationSerifMap.empty());
}

TEST_F(GvgWorkTest, TheBaseStatusesAreStoredOnlyWhenTheRequestAskedForThem) {
  replyTo(apiOf(GvgWork::kBattleStatus), okReply(kStatusMembers));
  // The answer includes both sides' base data, but the request passes false, so names and member
  // value stay at their defaults. The delegate still receives the parsed answer.
  m_work.ApiRequestBattleStatus("", false);
  answer();
  GvgManager* manager = GvgManager::sharedManager();
  EXPECT_EQ("", manager->getGvgBattleBaseStatus(false).gn);
  EXPECT_EQ(0, Data::GameDataManager::sharedManager()->getGvgMemberValue());
  EXPECT_EQ("2020/01/01 09:30:00", manager->getGvgBattleHistoryDate()) << "the date is always kept";
  EXPECT_EQ(40, m_answers.status.l);

  m_work.ApiRequestBattleStatus("", true);
  answer();
  EXPECT_EQ("own circle", manager->getGvgBattleBaseStatus(false).gn);
  EXPECT_EQ(12, manager->getGvgBattleBaseStatus(true).p.cardId);
  // Comes from "gmi" in the same answer, which was passed over when the flag was false.
  EXPECT_EQ(7, Data::GameDataManager::sharedManager()->getGvgMemberValue());
}

TEST_F(GvgWorkTest, TheOracleWritesBpAndTheQuestPointRecoveryIntoTheCachedStatus) {
  Data::MyUserData* user = Data::UserDataManager::sharedManager()->getMyUserData();
  IUserStatus status {};
  // A level unrelated to the oracle, there to show that the cached row is updated in place and not
  // replaced.
  status.level = 12;
  user->setUserStatus(status);
  // Longer than the status field, to exercise the copy's bound: 80 characters go in and 63 remain.
  const std::string longDate(80, '9');
  replyTo(apiOf(GvgWork::kOracle),
          okReply("\"bp\":5,\"bpRecoveryDatetime\":\"2020/01/02 00:00:00\",\"questPointMaxRecoveryDate\":\"" + longDate + "\""));
  m_work.ApiRequestOracle();
  answer();
  ASSERT_EQ((std::vector<std::string> { "oracle" }), m_answers.events);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  EXPECT_EQ(5, data->getPvpBp());
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2020/01/02 00:00:00"), data->getPvpBpMaxRecoveryTime());
  const IUserStatus* stored = user->getMyUserStatus();
  ASSERT_NE(nullptr, stored);
  EXPECT_EQ(12, stored->level) << "the rest of the row stays";
  // The answer's quest point date lands in the field named for vital recovery.
  EXPECT_EQ(std::string(63, '9'), stored->maxVitalRecoveryTime) << "cut to the field";
}

TEST_F(GvgWorkTest, TheEventTopKeepsAPageAndTakesJsonForAnErrorAnswer) {
  const std::string page = "<html><body>gvg</body></html>";
  // The reply helper is the JSON one, but the body is plain HTML; the work has to go by the text
  // itself.
  m_server.setReply(pathOf(apiOf(GvgWork::kEventTop)), LoopbackReply::json(page));
  m_work.ApiRequestGvgEventTop();
  answer();
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  EXPECT_EQ(page, data->getGvgEventTopText());
  EXPECT_EQ((std::vector<std::string> { "top" }), m_answers.events);

  m_answers.events.clear();
  // Emptied so that the "touch on" found below must come from the second request.
  m_platform.clear();
  replyTo(apiOf(GvgWork::kEventTop), okReply());
  m_work.ApiRequestGvgEventTop();
  answer(1);
  // An answer that parses as JSON is not a page, so the earlier page stays and the delegate hears
  // nothing, while touch input is still switched back on.
  EXPECT_EQ(page, data->getGvgEventTopText()) << "not stored";
  EXPECT_TRUE(m_answers.events.empty()) << "not passed on";
  EXPECT_TRUE(saw("touch on"));
}

}  // namespace
}  // namespace gvgtest
