// @file The guild member sort: role order, aces, ties, paired details and a short detail list.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Classes/Work/GuildWork.h"
#include "engine/base/CCLog.h"
#include "tests/guild/GuildTestKit.h"

namespace {

using Work::GuildWork;

struct Row {
  int userId;
  int guildRoleId;
  int aceFlg;
};

Work::ApiGuildMemberGet membersOf(const std::vector<Row>& rows) {
  Work::ApiGuildMemberGet members;
  for (const Row& row : rows) {
    IGuildMember member {};
    member.userId = row.userId;
    member.guildRoleId = row.guildRoleId;
    member.aceFlg = row.aceFlg;
    members.guildMemberList.push_back(member);
    Work::UserDetail detail;
    detail.userId = row.userId;
    members.guildMemberUserDetailList.push_back(detail);
  }
  return members;
}

std::vector<int> userIdsOf(const Work::ApiGuildMemberGet& members) {
  std::vector<int> ids;
  for (const IGuildMember& member : members.guildMemberList) ids.push_back(member.userId);
  return ids;
}

class GuildMemberSortTest : public guildtest::GuildTest {
 protected:
  void SetUp() override {
    guildtest::GuildTest::SetUp();
    addRole(11, GuildWork::kRoleTypeMaster);
    addRole(12, GuildWork::kRoleTypeSubMaster);
    addRole(13, GuildWork::kRoleTypeMember);
    addRole(14, GuildWork::kRoleTypeMember);
  }
};

TEST_F(GuildMemberSortTest, MasterSubMasterAcesThenOthersWhateverTheServerOrder) {
  // 1: unknown role (with the others), 2: member, 3: ace, 4: an ace who is master (stays master),
  // 5: an ace who is sub-master, 6 and 7: members of role 14, 8: a member of role 13 after 2,
  // 9: an ace of an unknown role (no ace bonus without a role row).
  std::vector<Row> rows = { { 1, 99, 0 }, { 2, 13, 0 }, { 3, 13, 1 }, { 4, 11, 1 }, { 9, 99, 1 },
                            { 5, 12, 1 }, { 7, 14, 0 }, { 6, 14, 0 }, { 8, 13, 0 } };
  const std::vector<int> expected = { 4, 5, 3, 2, 8, 6, 7, 1, 9 };
  for (int round = 0; round < 4; ++round) {
    std::rotate(rows.begin(), rows.begin() + 3, rows.end());
    std::reverse(rows.begin() + round, rows.end());
    Work::ApiGuildMemberGet members = membersOf(rows);
    GuildWork::sortApiGuildMemberGet(&members);
    EXPECT_EQ(expected, userIdsOf(members)) << "round " << round;
    ASSERT_EQ(members.guildMemberList.size(), members.guildMemberUserDetailList.size());
    for (size_t i = 0; i < members.guildMemberList.size(); ++i) {
      EXPECT_EQ(members.guildMemberList[i].userId, members.guildMemberUserDetailList[i].userId);
    }
  }
  EXPECT_EQ(1, GuildWork::getGuildRoleType(99));
  EXPECT_EQ(1001, GuildWork::getGuildRoleType(11));
}

TEST_F(GuildMemberSortTest, AShortDetailListLogsOnceAndPairsTheRest) {
  Work::ApiGuildMemberGet members = membersOf({ { 2, 13, 0 }, { 4, 11, 0 }, { 3, 13, 1 } });
  members.guildMemberUserDetailList.pop_back();
  GuildWork::sortApiGuildMemberGet(&members);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("member details"));
  EXPECT_EQ((std::vector<int>{ 4, 2 }), userIdsOf(members));
  ASSERT_EQ(2u, members.guildMemberUserDetailList.size());
  EXPECT_EQ(4, members.guildMemberUserDetailList[0].userId);
}

}  // namespace
