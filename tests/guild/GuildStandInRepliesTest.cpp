// @file The stand-in game server's guild member and history replies, read by the guild work as the guild top reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "tests/guild/GuildTestKit.h"

namespace {

using testsupport::LoopbackReply;
using Work::GuildWork;

LoopbackReply standIn(const std::string& file) {
  std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/" + file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return LoopbackReply::json(bytes.str());
}

struct History : guildtest::GuildAnswers {
  std::vector<Work::GuildMemberHistory> lines;
  void getMembersHistoryCallback(std::vector<Work::GuildMemberHistory> history) override { lines = history; }
};

using GuildStandInRepliesTest = guildtest::GuildTest;

TEST_F(GuildStandInRepliesTest, TheMembersFillTheRankingInOnePageAndTheHistoryHasItsLines) {
  m_server.setReply(pathOf(GuildWork::kMember), standIn("guild/members/get.json"));
  m_server.setReply(pathOf(GuildWork::kMembersHistory), standIn("guild/members/history.json"));
  History answers;
  GuildWork work;
  work.setDelegate(&answers);
  work.ApiRequestMember("guild-1001", 0);
  pump(3);
  ASSERT_EQ((std::vector<std::string> { "members" }), answers.events);
  GuildTopRules::RankingCollector collector;
  EXPECT_FALSE(collector.addPage(answers.members)) << "every member comes in the first page";
  ASSERT_EQ(4u, collector.rows().size());
  const auto ranked = GuildTopRules::sortRanking(collector.rows(), true);
  EXPECT_STREQ("プレイヤー", ranked.front().name);
  EXPECT_EQ(5000, ranked.front().totalFund);

  nextRequest();
  work.ApiRequestMembersHistory("guild-1001");
  pump(3);
  ASSERT_EQ(3u, answers.lines.size());
  EXPECT_STREQ("サキさんがサークルに加入しました", answers.lines[0].history);
  EXPECT_STREQ("2026-12-30T09:15:00", answers.lines[0].historyDatetime);
}

}  // namespace
