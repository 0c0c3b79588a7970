// @file The guild and board records decoded from replies: top page, search, applications, invitation settings, topics and responses.
#include <string>
#include <vector>

#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using GuildAndBoardRecordsTest = RecordTest;

// One record takes three replies in turn: one without a guild, an empty one and a full one. The
// order matters, because the later blocks also show what a decode does to values left by the one
// before. The first reply sends an owner but no guild object, so the owner's id 3 is passed over.
TEST_F(GuildAndBoardRecordsTest, GuildTopWithoutGuildKeepsItsDefaults) {
  Work::ApiGuildTopParam top;
  WorkParameter::getAPIGuildTopGetParamFromCCDictionary(
      reply("{\"isInvited\":true,\"guildOwnerUserDetail\":{\"userId\":3},\"facilityIdList\":[1]}"), &top);
  EXPECT_FALSE(top.hasGuild);
  // Missing numbers do not share one default: the role reads -1, while the count and both funds
  // read 0.
  EXPECT_EQ(-1, top.guildRoleId);
  EXPECT_EQ(0, top.invitedAllCount);
  EXPECT_EQ(0, top.prevFund);
  EXPECT_EQ(0, top.nextFund);
  EXPECT_TRUE(top.isInvited);
  EXPECT_EQ(0, top.guildOwnerUserDetail.userId) << "the owner is read only with a guild";
  EXPECT_STREQ("", top.guild.guildId);
  EXPECT_EQ((std::vector<int> { 1 }), top.facilityIdList);
  // The record still holds { 1 } from the first reply, so an empty list here shows that the
  // decoder clears it rather than leaving old facilities in a reused record.
  WorkParameter::getAPIGuildTopGetParamFromCCDictionary(reply("{}"), &top);
  EXPECT_TRUE(top.facilityIdList.empty()) << "a missing facility list empties it";

  WorkParameter::getAPIGuildTopGetParamFromCCDictionary(
      reply("{\"guildRoleId\":2,\"ownGuildId\":\"" + std::string(40, 'g') + "\",\"guild\":{\"guildId\":\"g-1\","
            "\"name\":\"星組\",\"level\":3},\"guildOwnerUserDetail\":{\"userId\":3,\"name\":\"x\",\"level\":50},"
            "\"ownGuildMember\":{\"userId\":8,\"guildRoleId\":2},\"prevFund\":100,\"newFacilityFlg\":true}"),
      &top);
  EXPECT_TRUE(top.hasGuild);
  EXPECT_STREQ("星組", top.guild.name);
  EXPECT_EQ(0, top.guild.avgStrength) << "a missing average strength reads 0";
  // A missing fund reads -1 although the missing average strength of the same guild reads 0, so
  // the default belongs to the field, not to the record.
  EXPECT_EQ(-1, top.guild.fund);
  EXPECT_EQ(50, top.guildOwnerUserDetail.level);
  EXPECT_EQ(8, top.ownGuildMember.userId);
  // Of the 40 characters sent 31 remain, which fits a 32-byte buffer with its closing zero. A
  // longer id is cut without an error.
  EXPECT_EQ(31u, std::string(top.ownGuildId).size());
  EXPECT_EQ(100, top.prevFund);
  EXPECT_TRUE(top.newFacilityFlg);
}

TEST_F(GuildAndBoardRecordsTest, SearchesApplicationsAndAwaitSettings) {
  // The reply lists guilds under two keys. The search takes the two of fetchGuildList and not the
  // empty entry of guildInfo, so the size is 2 and not 1 or 3.
  Work::ApiGuildSearch found;
  WorkParameter::getAPIGuildSearchParamFromCCDictionary(
      reply("{\"totalGuildCount\":2,\"fetchGuildList\":[{\"guild\":{\"guildId\":\"a\"}},{\"guild\":{\"guildId\":\"b\"}}],"
            "\"guildInfo\":[{}]}"),
      &found);
  ASSERT_EQ(2u, found.guildInfoList.size());
  EXPECT_STREQ("b", found.guildInfoList[1].guild.guildId);
  // Applications share the search's record type but fill the list from guildInfo, the key the
  // search left aside.
  Work::ApiGuildSearch applied;
  WorkParameter::getAPIGuildApplicationFromCCDictionary(
      reply("{\"guildInfo\":[{\"guild\":{\"guildId\":\"c\"},\"guildOwnerUserDetail\":{\"name\":\"o\"}}]}"), &applied);
  EXPECT_STREQ("o", applied.guildInfoList[0].guildOwnerUserDetail.name);

  // The next two decoders take an array instead of a dictionary, so both arrays travel in one
  // reply and are fetched by key. The cast gives null when the value under a key is no array.
  CCDictionary* arrays = reply("{\"guilds\":[{\"guild\":{\"guildId\":\"r\"}}],\"history\":[{\"history\":\"入会\","
                               "\"historyDatetime\":\"2020/03/03\"}]}");
  std::vector<Work::GuildInfo> recommended;
  WorkParameter::getAPIGuildRecommendFromCCDictionary(dynamic_cast<CCArray*>(arrays->objectForKey("guilds")),
                                                      &recommended);
  EXPECT_STREQ("r", recommended[0].guild.guildId);
  std::vector<Work::GuildMemberHistory> history;
  WorkParameter::getAPIGuildMembersHistoryFromCCDictionary(dynamic_cast<CCArray*>(arrays->objectForKey("history")),
                                                           &history);
  EXPECT_STREQ("入会", history[0].history);

  Work::ApiGuildMemberApplicationGet applications;
  WorkParameter::getAPIGuildMemberApplicationFromCCDictionary(reply("{\"totalJoinApplicationCount\":0}"),
                                                              &applications);
  EXPECT_TRUE(applications.userGuildJoinApplicationList.empty());
  EXPECT_TRUE(applications.joinApplicationUserDetailList.empty());

  Work::ApiGuildMemberApplicationRequest request;
  WorkParameter::getAPIGuildMemberApplicationRequestFromCCDictionary(reply("{\"isJoinApplication\":true}"), &request);
  // A missing role reads 0 here, unlike the -1 of the top page.
  EXPECT_EQ(0, request.guildRoleId);

  // Empty text and a missing key both give policy 1 and experience 0. The last row shows that a
  // plain number and a number sent as text are both accepted: 3 stays 3 and "2" becomes 2.
  const struct {
    const char* json;
    int policy;
    int experience;
  } cases[] = {
    { "{\"policyType\":\"\",\"experienceType\":\"\"}", 1, 0 },
    { "{}", 1, 0 },
    { "{\"policyType\":3,\"experienceType\":\"2\"}", 3, 2 },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.json);
    // A new record for each row keeps the values of one row from satisfying the next.
    Work::ApiGuildInviteAwaitGetParam settings;
    WorkParameter::getAPIGuildInviteAwaitGetParamFromCCDictionary(reply(test.json), &settings);
    EXPECT_EQ(test.policy, settings.policyType);
    EXPECT_EQ(test.experience, settings.experienceType);
  }

  // Removal and member list share one record type, and both replies carry the removed member as
  // well as the roles. Each decoder fills its own half: removal gives member 4 and no roles, the
  // list gives the role and leaves the member's id at 0.
  Work::ApiGuildMemberGet removal;
  WorkParameter::getAPIGuildMemberDeleteFromCCDictionary(
      reply("{\"deletedGuildMember\":{\"userId\":4},\"memberCount\":9,\"guildRoleInfoList\":[{\"roleId\":1}]}"),
      &removal);
  EXPECT_EQ(4, removal.deletedGuildMember.userId);
  EXPECT_TRUE(removal.guildRoleInfoList.empty()) << "the removal reply reads no roles";
  Work::ApiGuildMemberGet members;
  WorkParameter::getAPIGuildMemberFromCCDictionary(
      reply("{\"deletedGuildMember\":{\"userId\":4},\"guildRoleInfoList\":[{\"roleId\":1,\"effect\":\"e\"}]}"), &members);
  EXPECT_EQ(0, members.deletedGuildMember.userId);
  EXPECT_EQ("e", members.guildRoleInfoList[0].effect);
}

TEST_F(GuildAndBoardRecordsTest, BoardTopicsResponsesAndTheirPosters) {
  // The first topic sends both spellings with different values, so reading 2 and not 5 proves
  // which key is used. The second sends just the lower-case one and falls back to -1.
  Work::ABbsTopicGetParam topics;
  WorkParameter::getABbsTopicGetParamFromCCDictionary(
      reply("{\"totalTopicCount\":2,\"bbsTopicList\":[{\"bbsTopicId\":\"t-1\",\"TopicType\":2,\"topicType\":5},"
            "{\"bbsTopicId\":\"t-2\",\"topicType\":3}]}"),
      &topics);
  ASSERT_EQ(2u, topics.bbsTopicList.size());
  EXPECT_TRUE(topics.bbsTopicOwnerUserList.empty());
  EXPECT_EQ(2, topics.bbsTopicList[0].TopicType);
  EXPECT_EQ(-1, topics.bbsTopicList[1].TopicType) << "the key is read with its capital T only";

  // Owners are matched to topics by index. The null owner of "t-1" becomes a cleared record with
  // id 0, which leaves owner 7 at index 1 beside "t-2"; dropping the null would move him to the
  // wrong topic.
  Work::ABbsTopicCreateParam created;
  WorkParameter::getABbsTopicCreateParamFromCCDictionary(
      reply("{\"bbsTopicList\":[{\"bbsTopicId\":\"t-1\"},{\"bbsTopicId\":\"t-2\"}],"
            "\"bbsTopicOwnerUserList\":[null,{\"userId\":7}]}"),
      &created);
  ASSERT_EQ(2u, created.bbsTopicOwnerUserList.size()) << "a gap keeps the owners beside their topics";
  EXPECT_EQ(0, created.bbsTopicOwnerUserList[0].userId);
  EXPECT_EQ(7, created.bbsTopicOwnerUserList[1].userId);

  Work::ABbsResponseGetParam responses;
  WorkParameter::getABbsResponseGetParamFromCCDictionary(
      reply("{\"bbsTopicOwnerUser\":{\"userId\":6,\"name\":\"投稿者\"},\"bbsResponseList\":[{\"bbsResponseId\":\"r-1\","
            "\"comment\":\"こんにちは\"}],\"bbsResponseOwnerUserList\":[{\"userId\":7,\"partnerCardId\":100}]}"),
      &responses);
  EXPECT_STREQ("", responses.bbsTopic.bbsTopicId) << "no topic in the reply";
  // EXPECT_EQ compares text here because the name is a string object. For char buffers such as the
  // comment below it would compare addresses, hence EXPECT_STREQ there.
  EXPECT_EQ("投稿者", responses.bbsTopicOwnerUser.name);
  EXPECT_STREQ("こんにちは", responses.bbsResponseList[0].comment);
  EXPECT_EQ(100, responses.bbsResponseOwnerUserList[0].partnerCardId);

  Work::ABbsTopicGetLongParam light;
  WorkParameter::getABbsTopicGetLongParamFromCCDictionary(
      reply("{\"bbsLightTopicList\":[{\"bbsTopicId\":\"42\",\"title\":\"" + std::string(200, 't') + "\"}]}"), &light);
  // The light list turns the id text "42" into a number, whereas the full topics keep ids such as
  // "t-1" as text.
  EXPECT_EQ(42, light.bbsLightTopicList[0].bbsTopicId);
  EXPECT_EQ(127u, std::string(light.bbsLightTopicList[0].title).size());

  Work::ApiGuildBbs guildBoard;
  WorkParameter::getAPIGuildBbsDelete(
      reply("{\"deletedBbsResponse\":{\"bbsResponseId\":\"r-9\"},\"bbsTopic\":{\"bbsTopicId\":\"t-9\"}}"), &guildBoard);
  EXPECT_STREQ("r-9", guildBoard.deletedBbsResponse.bbsResponseId);
  EXPECT_STREQ("t-9", guildBoard.bbsTopic.bbsTopicId);
}

}  // namespace
