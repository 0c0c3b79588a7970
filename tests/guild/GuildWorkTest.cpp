// @file The guild work over loopback: request bodies, the failure count and its title exit, result codes, and what the answers change locally.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "data/work/GuildDataWork.h"
#include "data/user/IUserMoney.h"
#include "tests/guild/GuildTestKit.h"

namespace {

using apitest::codeReply;
using apitest::keysOf;
using apitest::kindOf;
using apitest::numberOf;
using apitest::okReply;
using apitest::textOf;
using testsupport::LoopbackReply;
using Work::GuildWork;

// The expected key list of a request body. The common fields are asked from the generator at run
// time, so a field added there needs no change in these tests. The result is compared as a vector,
// so order counts: common fields first, then the request's own keys as given.
std::vector<std::string> withCommon(const std::vector<std::string>& keys) {
  std::vector<std::string> all = keysOf(CCJSONConverter::sharedConverter()->dictionaryFrom(
      Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault()));
  all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

// m_answers is declared before m_work, so it is destroyed after it and the delegate pointer given
// in SetUp stays valid for the whole life of the work. Tests that need fresh answers assign a new
// value to m_answers rather than registering another object.
class GuildWorkTest : public guildtest::GuildTest {
 protected:
  void SetUp() override {
    guildtest::GuildTest::SetUp();
    m_work.setDelegate(&m_answers);
  }

  guildtest::GuildAnswers m_answers;
  GuildWork m_work;
};

TEST_F(GuildWorkTest, SearchesWriteOnlyTheConditionsSet) {
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  // The offset is the fourth argument and the average strength the last. An empty name, -1 for the
  // policy and the approval, and 0 for the strength mean "no condition" and leave their keys out;
  // the offset is written even when it is 0.
  m_work.ApiRequestGuildSearch("", -1, -1, 0, 0);
  pump();
  nextRequest();
  m_work.ApiRequestGuildSearch("a", 3, 1, 0, 50);
  pump();
  nextRequest();
  m_work.ApiRequestGuildInviteSearch("", -1, -1, 0);
  pump();
  nextRequest();
  m_work.ApiRequestGuildInviteSearch("b", 2, 0, 10);
  pump();

  const std::string search = pathOf(GuildWork::kSearch);
  EXPECT_EQ("/guild/search/get/", search);
  CCDictionary* any = bodyOf(search, 0);
  EXPECT_EQ(withCommon({ "offset" }), keysOf(any));
  EXPECT_EQ(0.0, numberOf(any, "offset"));
  CCDictionary* some = bodyOf(search, 1);
  EXPECT_EQ(withCommon({ "name", "policyType", "autoApproveFlg", "avgStrength", "offset" }), keysOf(some));
  EXPECT_EQ("a", textOf(some, "name"));
  EXPECT_EQ(3.0, numberOf(some, "policyType"));
  // The approval goes in as the int 1 and must leave as a JSON boolean, which a comparison of
  // numbers would not show.
  EXPECT_EQ("bool", kindOf(some->objectForKey("autoApproveFlg")));
  EXPECT_EQ(50.0, numberOf(some, "avgStrength"));

  const std::string invite = pathOf(GuildWork::kInviteSearch);
  EXPECT_EQ(withCommon({ "offset" }), keysOf(bodyOf(invite, 0)));
  CCDictionary* chosen = bodyOf(invite, 1);
  EXPECT_EQ(withCommon({ "name", "policyType", "experienceType", "offset" }), keysOf(chosen));
  // 0 is a real choice for the experience type and is written; only -1 leaves the key out.
  EXPECT_EQ(0.0, numberOf(chosen, "experienceType"));
  EXPECT_EQ(10.0, numberOf(chosen, "offset"));
  // Four requests were answered, yet two events are expected, so an additional callback would fail
  // here too.
  EXPECT_EQ((std::vector<std::string>{ "search", "search" }), m_answers.events);
}

TEST_F(GuildWorkTest, TargetUsersAreTextForInvitationsAndNumbersElsewhere) {
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  struct Case {
    int apiType;
    std::function<void(GuildWork&)> send;
    const char* kind;
  };
  // The same key carries two JSON types: the two invitation requests write "123", the five member
  // and application requests write 123. A request moved from one group to the other changes its
  // body without any error on this side.
  const std::vector<Case> cases = {
    { GuildWork::kInviteRequest, [](GuildWork& w) { w.ApiRequestGuildInviteRequest(123); }, "string" },
    { GuildWork::kInviteCancel, [](GuildWork& w) { w.ApiRequestGuildInviteCancelRequest(123); }, "string" },
    { GuildWork::kMemberDelete, [](GuildWork& w) { w.ApiRequestMemberDelete("g-1", 123); }, "number" },
    { GuildWork::kApplicationApprove, [](GuildWork& w) { w.ApiRequestMemberAppicationApprove("g-1", 123); }, "number" },
    { GuildWork::kApplicationReject, [](GuildWork& w) { w.ApiRequestMemberAppicationReject("g-1", 123); }, "number" },
    { GuildWork::kMasterDelegate, [](GuildWork& w) { w.ApiRequestGuildDelegate("g-1", 123); }, "number" },
    { GuildWork::kAppointment, [](GuildWork& w) { w.ApiRequestGuildAppointment("g-1", 123, 4); }, "number" },
  };
  for (const Case& c : cases) {
    nextRequest();
    c.send(m_work);
    pump();
    CCDictionary* body = bodyOf(pathOf(c.apiType));
    // The body is read below, so a request that was not sent has to end the test here.
    ASSERT_NE(nullptr, body) << c.apiType;
    EXPECT_EQ(c.kind, kindOf(body->objectForKey("targetUserId"))) << c.apiType;
    if (std::string(c.kind) == "string") EXPECT_EQ("123", textOf(body, "targetUserId"));
    else EXPECT_EQ(123.0, numberOf(body, "targetUserId")) << c.apiType;
  }
  nextRequest();
  m_work.ApiRequestGuildInviteRefuseRequest("g-9");
  pump();
  CCDictionary* refusal = bodyOf(pathOf(GuildWork::kInviteRefuse));
  // A refusal names the guild that invited, not a user, and adds no other key to the common ones.
  EXPECT_EQ(withCommon({ "targetGuildId" }), keysOf(refusal));
  EXPECT_EQ("g-9", textOf(refusal, "targetGuildId"));
}

// The first send and five repeats make six failures; the sixth ends the attempts through the
// give-up path instead of the delegate. The count must then be back at 0, otherwise the next
// request would start with fewer attempts.
TEST_F(GuildWorkTest, SixTransportFailuresLeadToTheTitleAndTheCountStartsAgain) {
  // setReply answers each send to the path with the error, while queueReply, used in other tests,
  // serves one send per call.
  m_server.setReply(pathOf(GuildWork::kSearch), LoopbackReply::error(500));
  ASSERT_TRUE(m_work.ApiRequestGuildSearch("", -1, -1, 0, 0));
  pumpUntilGivenUp();
  EXPECT_EQ(6u, m_server.sendCount(pathOf(GuildWork::kSearch)));
  ASSERT_EQ(1u, m_giveUps.size());
  EXPECT_EQ(guildtest::GiveUp(GuildWork::kGiveUpText, 2, GuildWork::kSearch), m_giveUps[0]);
  EXPECT_EQ(0, m_work.getRetryCount());
  EXPECT_TRUE(m_answers.events.empty());
}

// An answer that cannot be parsed leaves it open whether the server did the work. Reading a member
// list twice does no harm, so it is sent again; an investment may already have been carried out,
// so it goes out once and is only logged.
TEST_F(GuildWorkTest, AnUnreadableAnswerIsSentAgainOnlyForARequestThatReads) {
  const std::string members = pathOf(GuildWork::kMember);
  m_server.queueReply(members, LoopbackReply::json("not json"));
  m_server.queueReply(members, LoopbackReply::json(okReply("\"memberCount\":0")));
  m_work.ApiRequestMember("g-1", 20);
  pump(3);
  ASSERT_EQ(2u, m_server.sendCount(members));
  EXPECT_EQ(20.0, numberOf(bodyOf(members, 0), "offset"));
  EXPECT_EQ(0.0, numberOf(bodyOf(members, 1), "offset")) << "a retried member list starts at its first page";
  EXPECT_EQ((std::vector<std::string>{ "members" }), m_answers.events);

  IUserMoney money = Work::UserRowStore::cachedMoney();
  money.coin = 500;
  Work::UserRowStore::storeMoney(money);
  // The unreadable reply stands for further sends as well, so a repeat would show up in the send
  // count below.
  m_server.setReply(pathOf(GuildWork::kInvest), LoopbackReply::json("not json"));
  nextRequest();
  m_work.ApiRequestGuildInvest("g-1", 100);
  pump(3);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(GuildWork::kInvest)));
  EXPECT_EQ(1u, logged("it is not sent again"));
  EXPECT_EQ((std::vector<std::string>{ "members" }), m_answers.events);
  // The 100 coins are not taken: the local amount changes with a readable answer, not with the
  // sending.
  EXPECT_EQ(500, Work::UserRowStore::cachedMoney().coin);
  EXPECT_TRUE(m_giveUps.empty());
}

// The target has to survive the failed attempt: the second body is built for the retry and must
// name 123 again. The delegate hears of the final success once and not of the 503.
TEST_F(GuildWorkTest, ARetriedWithdrawalGoesToTheSamePlayer) {
  const std::string cancel = pathOf(GuildWork::kInviteCancel);
  m_server.queueReply(cancel, LoopbackReply::error(503));
  m_server.queueReply(cancel, LoopbackReply::json(okReply()));
  m_work.ApiRequestGuildInviteCancelRequest(123);
  pump(3);
  ASSERT_EQ(2u, m_server.sendCount(cancel));
  EXPECT_EQ("123", textOf(bodyOf(cancel, 1), "targetUserId"));
  EXPECT_EQ((std::vector<std::string>{ "cancel" }), m_answers.events);
}

TEST_F(GuildWorkTest, ResultCodes) {
  struct Case {
    int status;
    bool shown;
    size_t sends;
    bool rowDeleted;
  };
  // Three outcomes by code: the first three reach the delegate with their message after one send,
  // and 23703 also deletes the local guild row; 12345 is not known and is sent again, so it counts
  // two sends; 10004 stops after one send without a callback.
  const Case cases[] = {
    { 23785, true, 1, false },
    { 22803, true, 1, false },
    { 23703, true, 1, true },
    { 12345, false, 2, false },
    { 10004, false, 1, false },  // the common handling takes a refused session over
  };
  const std::string search = pathOf(GuildWork::kSearch);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    m_server.clearReplies();
    m_server.clearLog();
    // Assigning a new value clears the recorded errors and the handlers but keeps the address the
    // work holds. onError therefore has to be set after this line.
    m_answers = guildtest::GuildAnswers();
    // Stored again for each case because 23703 removes the row.
    storeLocalGuild("g-1");
    // 99 cannot be mistaken for a real count here, so a callback that never ran does not pass as 0
    // or 1 rows.
    size_t rowsAtCallback = 99;
    m_answers.onError = [&rowsAtCallback] { rowsAtCallback = localGuildCount(); };
    m_server.queueReply(search, LoopbackReply::json(codeReply(c.status, "\"errorMessage\":\"だめです\"")));
    // Used by the resend after 12345. In the other cases it stays queued until clearReplies drops
    // it at the start of the next pass.
    m_server.queueReply(search, LoopbackReply::json(okReply()));
    nextRequest();
    m_work.ApiRequestGuildSearch("", -1, -1, 0, 0);
    pump(3);
    EXPECT_EQ(c.sends, m_server.sendCount(search));
    if (c.shown) {
      ASSERT_EQ(1u, m_answers.errors.size());
      EXPECT_EQ(c.status, m_answers.errors[0].first);
      EXPECT_EQ("だめです", m_answers.errors[0].second);
      EXPECT_EQ(1u, rowsAtCallback) << "the row goes after the message";
    } else {
      EXPECT_TRUE(m_answers.errors.empty());
    }
    EXPECT_EQ(c.rowDeleted ? 0u : 1u, localGuildCount());
  }
}

// An empty asked id means the player's own top; an id means the top of that guild. The own top
// replaces the manager's data, the other one leaves it alone, but both correct the local guild row
// from the answer.
TEST_F(GuildWorkTest, TopAnswers) {
  // Every answer carries a count that tells whether the manager holds it.
  const std::string counted = "\"invitedAllCount\":7";
  // Each text extends the one before it, so neighbouring cases differ by one piece: no guild, a
  // guild, a guild with the player's own guild id.
  const std::string guild = counted + ",\"guild\":{\"guildId\":\"g-2\",\"name\":\"answered\"},\"guildRoleId\":1";
  const std::string member = guild + ",\"ownGuildId\":\"g-2\"";
  struct Case {
    const char* name;
    const char* localId;  // "" for no local row
    const char* asked;
    std::string members;
    const char* rowAfter;  // "" for no row
    const char* event;
    bool managerTold;
  };
  // A guild in the answer does not move the row by itself: "own, guild, no own id" keeps g-1. With
  // ownGuildId the row changes from g-1 to g-2. Without it, asking for the local guild g-1 deletes
  // the row. Where no row existed, none is created.
  const std::vector<Case> cases = {
    { "own, no guild", "g-1", "", counted, "", "own top", true },
    { "own, guild, no own id", "g-1", "", guild, "g-1", "own top", true },
    { "own, guild and own id", "g-1", "", member, "g-2", "own top", true },
    { "shown guild is the local one, left", "g-1", "g-1", guild, "", "top", false },
    { "shown guild is the own one", "g-1", "g-2", member, "g-2", "top", false },
    { "no local row", "", "g-2", member, "", "top", false },
  };
  const std::string top = pathOf(GuildWork::kTopGet);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager outlives a case. Without the release, the 7 from the third case would still be
    // there in the later ones, which expect 0.
    GuildManager::releaseManager();
    Data::GuildDataWork().deleteIGuild();
    if (*c.localId) storeLocalGuild(c.localId);
    m_answers = guildtest::GuildAnswers();
    m_server.setReply(top, LoopbackReply::json(okReply(c.members)));
    nextRequest();
    m_work.ApiRequestTopGet(c.asked);
    pump();
    // The server's log is not cleared between cases, so the newest body is at the send count minus
    // one.
    EXPECT_EQ(c.asked, textOf(bodyOf(top, m_server.sendCount(top) - 1), "guildId"));
    EXPECT_EQ(c.rowAfter, GuildWork::getMyGuildIdByDb());
    EXPECT_EQ(std::vector<std::string>{ c.event }, m_answers.events);
    EXPECT_EQ(c.managerTold ? 7 : 0, GuildManager::sharedManager()->getApiMyGuildParam().invitedAllCount);
  }
}

TEST_F(GuildWorkTest, AnInvestmentTakesTheCoinsAndAnUpdateTellsTheManagerFirst) {
  IUserMoney money = Work::UserRowStore::cachedMoney();
  money.coin = 300;
  Work::UserRowStore::storeMoney(money);
  m_server.setReply(pathOf(GuildWork::kInvest), LoopbackReply::json(okReply("\"prevFund\":1,\"nextFund\":2")));
  m_work.ApiRequestGuildInvest("g-1", 100);
  pump();
  // 300 minus the 100 sent makes 200. The answer holds only the two fund values, so the amount
  // comes from the request.
  EXPECT_EQ(200, Work::UserRowStore::cachedMoney().coin);

  std::string seenByListener;
  // The name is read inside the callback: a check after pump() would also pass if the manager were
  // told after the listener.
  m_answers.onUpdate = [&seenByListener] {
    seenByListener = GuildManager::sharedManager()->getApiMyGuildParam().guild.name;
  };
  m_server.setReply(pathOf(GuildWork::kUpdate),
                    LoopbackReply::json(okReply("\"guild\":{\"guildId\":\"g-1\",\"name\":\"renamed\"}")));
  nextRequest();
  m_work.ApiRequestGuildUpdate("g-1", "renamed", 2, "", true);
  pump();
  EXPECT_EQ("renamed", seenByListener);
  EXPECT_EQ("g-1", GuildWork::getMyGuildIdByDb());
  EXPECT_EQ((std::vector<std::string>{ "invest", "update" }), m_answers.events);
}

}  // namespace
