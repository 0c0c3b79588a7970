// @file The stand-in game server's guild replies, read by the guild work as the screens read them: the members and history, the recommended and searched guilds, the guild-less top page, and the invitation lists.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "tests/guild/GuildTestKit.h"

namespace {

using testsupport::LoopbackReply;
using Work::GuildWork;

// The tests feed the development server's reply files through the loopback server into GuildWork
// and check the parsed values that reach the delegate. standIn() loads a file, byte for byte, as a
// JSON reply. Each test first assigns replies to request paths, then sends a request, pumps until
// the answer is in, and reads the fields its delegate has stored. nextRequest() comes before each
// further request so that the pre-call gate lets it through. The expected numbers and names are
// those of the reply files, so changing a file means changing its test too.
LoopbackReply standIn(const std::string& file) {
  std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/" + file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return LoopbackReply::json(bytes.str());
}

// The search override replaces the one in GuildAnswers, so a search answer is stored here and no
// longer adds "search" to the events.
struct Found : guildtest::GuildAnswers {
  std::vector<Work::GuildInfo> recommended;
  Work::ApiGuildSearch searched;
  void getGuildRecommendResponseCallback(std::vector<Work::GuildInfo> guilds) override { recommended = guilds; }
  void getGuildSearchResponseCallback(Work::ApiGuildSearch found) override { searched = found; }
};

// The members callback is still inherited, which lets one object receive both the member list and
// the history.
struct History : guildtest::GuildAnswers {
  std::vector<Work::GuildMemberHistory> lines;
  void getMembersHistoryCallback(std::vector<Work::GuildMemberHistory> history) override { lines = history; }
};

// The member list arrives through the inherited callback and the applications through this one, so
// a single delegate serves both requests of the test.
struct Applications : guildtest::GuildAnswers {
  Work::ApiGuildMemberApplicationGet applications;
  void getMemberApplicationCallback(Work::ApiGuildMemberApplicationGet answer) override { applications = answer; }
};

using GuildStandInRepliesTest = guildtest::GuildTest;

TEST_F(GuildStandInRepliesTest, TheMembersHoldEveryRoleAndTheApplicationsPairWithTheirPlayers) {
  m_server.setReply(pathOf(GuildWork::kMember), standIn("guild/members/get.json"));
  m_server.setReply(pathOf(GuildWork::kApplicationsGet), standIn("guild/member/applications/get.json"));
  // The delegate is declared before the work that points to it. It is therefore destroyed after
  // it, and the pointer stays valid for the work's whole life.
  Applications answers;
  GuildWork work;
  work.setDelegate(&answers);
  work.ApiRequestMember("guild-1001", 0);
  pump(3);
  ASSERT_EQ(5u, answers.members.guildMemberList.size());
  ASSERT_EQ(5u, answers.members.guildMemberUserDetailList.size());
  // A set keeps one copy of each pair, so the five members leave four entries: two of them share a
  // role and flag. Role 3 appears both with and without the ace flag.
  std::set<std::pair<int, int>> roles;  // role id, ace flag
  for (const IGuildMember& member : answers.members.guildMemberList) roles.emplace(member.guildRoleId, member.aceFlg);
  EXPECT_EQ((std::set<std::pair<int, int>> { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 3, 1 } }), roles);
  ASSERT_EQ(2u, answers.members.guildRoleInfoList.size());
  EXPECT_TRUE(answers.members.guildRoleInfoList[0].isFullFlg);

  // The member answer is in and checked by now; the applications go out as a second request of the
  // same work.
  nextRequest();
  work.ApiRequestMemberAppicationGet("guild-1001", 0);
  pump(3);
  EXPECT_EQ(2, answers.applications.totalJoinApplicationCount);
  ASSERT_EQ(2u, answers.applications.userGuildJoinApplicationList.size());
  ASSERT_EQ(2u, answers.applications.joinApplicationUserDetailList.size());
  // The two lists are matched by position: entry i of the applications and entry i of the player
  // details must name the same user.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(answers.applications.userGuildJoinApplicationList[i].userId,
              answers.applications.joinApplicationUserDetailList[i].userId);
  }
  EXPECT_TRUE(answers.applications.joinApplicationUserDetailList[0].rookieFlg);
}

TEST_F(GuildStandInRepliesTest, TheMembersFillTheRankingInOnePageAndTheHistoryHasItsLines) {
  m_server.setReply(pathOf(GuildWork::kMember), standIn("guild/members/get.json"));
  m_server.setReply(pathOf(GuildWork::kMembersHistory), standIn("guild/members/history.json"));
  History answers;
  GuildWork work;
  work.setDelegate(&answers);
  work.ApiRequestMember("guild-1001", 0);
  pump(3);
  // Exactly one member answer must have come in before its rows go to the collector.
  ASSERT_EQ((std::vector<std::string> { "members" }), answers.events);
  GuildTopRules::RankingCollector collector;
  // addPage() tells whether another page has to be asked for, and false means the collection is
  // complete.
  EXPECT_FALSE(collector.addPage(answers.members)) << "every member comes in the first page";
  ASSERT_EQ(5u, collector.rows().size());
  const auto ranked = GuildTopRules::sortRanking(collector.rows(), true);
  // The name and the fund are checked on the same row, so the ranking must have moved whole rows
  // and not single fields.
  EXPECT_STREQ("プレイヤー", ranked.front().name);
  EXPECT_EQ(5000, ranked.front().totalFund);

  // The history has its own request path, but it too waits for the gate to be opened.
  nextRequest();
  work.ApiRequestMembersHistory("guild-1001");
  pump(3);
  ASSERT_EQ(3u, answers.lines.size());
  EXPECT_STREQ("サキさんがサークルに加入しました", answers.lines[0].history);
  EXPECT_STREQ("2026-12-30T09:15:00", answers.lines[0].historyDatetime);
}

TEST_F(GuildStandInRepliesTest, TheRecommendedAndSearchedGuildsAndTheGuildlessTopPage) {
  m_server.setReply(pathOf(GuildWork::kRecommend), standIn("guild/recommend/get.json"));
  m_server.setReply(pathOf(GuildWork::kSearch), standIn("guild/search/get.json"));
  Found answers;
  GuildWork work;
  work.setDelegate(&answers);
  work.ApiRequestGuildRecommend();
  pump(3);
  ASSERT_EQ(3u, answers.recommended.size());
  EXPECT_STREQ("星詠みの会", answers.recommended[0].guild.name);
  // The guild's name and its owner's name sit in separate parts of one entry, so both are checked
  // to show that each part was read.
  EXPECT_STREQ("部長2001", answers.recommended[0].guildOwnerUserDetail.name);
  nextRequest();
  work.ApiRequestGuildSearch("", 3, -1, 0, 0);
  pump(3);
  // The total is a field of its own and not the length of the list; in this reply both are 2.
  EXPECT_EQ(2, answers.searched.totalGuildCount);
  EXPECT_EQ(2u, answers.searched.guildInfoList.size());

  // The reply for a player without a guild lies in a sibling directory whose name adds "-noguild"
  // to the root. standIn() puts a slash straight after the root, so the file is opened here
  // instead.
  const std::string noGuild = std::string(GAME_DEV_SERVER_REPLIES) + "-noguild/guild/top/get.json";
  std::ifstream in(noGuild, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  m_server.setReply(pathOf(GuildWork::kTopGet), LoopbackReply::json(bytes.str()));
  nextRequest();
  work.ApiRequestTopGet("");
  pump(3);
  // The outcome is read from the shared guild manager and not from the delegate, because the
  // manager holds the player's own guild state.
  EXPECT_FALSE(GuildManager::sharedManager()->getApiMyGuildParam().hasGuild);
}

// This derives from the plain delegate, not from GuildAnswers, since these tests need the three
// stored answers and no event list. The other callbacks keep their default bodies.
struct InvitationAnswers : Work::GuildWorkDelegate {
  Work::ApiGuildInviteSearchParam found;
  Work::ApiGuildInviteAwaitGetParam await;
  Work::ApiGuildInviteRequestGetParam invited;
  void getGuildInviteSearchResponseCallback(Work::ApiGuildInviteSearchParam answer) override { found = answer; }
  void getGuildInviteAwaitGetResponseCallback(Work::ApiGuildInviteAwaitGetParam answer) override { await = answer; }
  void getGuildInviteRequestGetResponseCallback(Work::ApiGuildInviteRequestGetParam answer) override { invited = answer; }
};

TEST_F(GuildStandInRepliesTest, TheWaitingPlayersTheOwnWaitRecordAndTheGuildsInvitations) {
  // Each kind of invitation request has its own path, so all three replies can be set up front
  // without replacing each other.
  m_server.setReply(pathOf(GuildWork::kInviteSearch), standIn("guild/invite/search.json"));
  m_server.setReply(pathOf(GuildWork::kAwaitGet), standIn("guild/invite/await/get.json"));
  m_server.setReply(pathOf(GuildWork::kInviteRequestGet), standIn("guild/invite/request/get.json"));
  InvitationAnswers answers;
  GuildWork work;
  work.setDelegate(&answers);
  work.ApiRequestGuildInviteSearch("", 3, -1, 0);
  pump(3);
  ASSERT_EQ(2u, answers.found.awaitList.size());
  // The total is reported beside the list and must agree with its two entries.
  EXPECT_EQ(2, answers.found.totalCount);
  EXPECT_EQ(2001, answers.found.awaitList[0].userDetail.userId);
  EXPECT_TRUE(answers.found.awaitList[0].userDetail.rookieFlg);
  EXPECT_EQ(4, answers.found.awaitList[1].policyType);

  nextRequest();
  work.ApiRequestGuildInviteAwaitGet();
  pump(3);
  // This answer is a single record, the player's own, and not a list like the answers before and
  // after it.
  EXPECT_EQ(2, answers.await.policyType);
  EXPECT_EQ(3, answers.await.experienceType);
  EXPECT_EQ("よろしくお願いします", answers.await.comment);

  nextRequest();
  work.ApiRequestGuildInviteRequestGet(0);
  pump(3);
  // The size is asserted, not just expected, because the next line reads the first entry.
  ASSERT_EQ(1u, answers.invited.guildInviteList.size());
  EXPECT_EQ(2003, answers.invited.guildInviteList[0].userDetail.userId);
}

}  // namespace
