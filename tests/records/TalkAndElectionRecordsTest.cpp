// @file The talk, message, like, election and produce-event records decoded from replies.
#include <string>
#include <vector>

#include "Classes/Work/WorkParameter.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using TalkAndElectionRecordsTest = RecordTest;

// Feeds small JSON replies through the WorkParameter getters and checks the records they fill:
// talks, messages, likes, SNS messages, election pages and produce-event steps. A test makes a
// record, hands its address to a getter with the parsed reply, then reads the fields back. The
// cases dwell on incomplete replies, because a missing key may give 0, -1, true, an empty list or
// the value already held, depending on the field. Over-long strings are sent as well, to pin where
// text fields are cut.
TEST_F(TalkAndElectionRecordsTest, TalkRowsReadANegativeOrMissingChoiceAsZero) {
  // An absent key, a negative number and a plain one: -3 becomes 0, while 2 passes through
  // unchanged.
  const struct {
    const char* json;
    int selectNo;
  } cases[] = { { "{\"talkId\":2}", 0 }, { "{\"selectNo\":-3}", 0 }, { "{\"selectNo\":2}", 2 } };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.json);
    IUserTalk talk {};
    WorkParameter::getIUserTalkFromCCDictionary(reply(test.json), &talk);
    EXPECT_EQ(test.selectNo, talk.selectNo);
  }
  // The braces zero the record, so the -1 expected in talkId must have been written by the getter.
  // Two fields of one record thus have different fallbacks, 0 for selectNo and -1 for talkId.
  IUserTalk talk {};
  WorkParameter::getIUserTalkFromCCDictionary(reply("{}"), &talk);
  EXPECT_EQ(-1, talk.talkId);

  Work::ApiTalkCreateGetParam created;
  WorkParameter::getApiTalkCreateGetParamFromCCDictionary(
      reply("{\"talkRoomIdList\":[\"12\",13],\"version\":4,\"releaseIUserTalkList\":[{\"talkId\":1,\"selectNo\":-1}]}"),
      &created);
  // Room ids may come as strings or numbers; "12" and 13 both end up as ints, in order.
  EXPECT_EQ((std::vector<int> { 12, 13 }), created.talkRoomIdList);
  // The lift from negative to zero also holds for talks nested in a list.
  EXPECT_EQ(0, created.releaseIUserTalkList[0].selectNo);
}

TEST_F(TalkAndElectionRecordsTest, MessagesAndLikes) {
  Work::MessageListGet list;
  WorkParameter::getMessageListGetFromCCDictionary(
      reply("{\"userId\":55,\"targetUserId\":66,\"targetPartner\":{\"cardId\":3},"
            "\"messageList\":[{\"messagePostId\":\"m-1\",\"messageBody\":\"やあ\",\"readFlg\":true}]}"),
      &list);
  EXPECT_EQ(55, list.targetUserId) << "a message list names the other player under userId";
  EXPECT_EQ(3, list.targetPartner.cardId);
  EXPECT_EQ("やあ", list.messageList[0].messageBody);
  EXPECT_TRUE(list.messageList[0].readFlg);
  Work::MessageSend sent;
  // The same two ids as above with the opposite outcome: this record takes 66 from targetUserId,
  // so the two getters cannot share their key.
  WorkParameter::getMessageSendFromCCDictionary(reply("{\"userId\":55,\"targetUserId\":66}"), &sent);
  EXPECT_EQ(66, sent.targetUserId);

  Work::MessageUserListGet users;
  WorkParameter::getMessageUserListGetFromCCDictionary(
      reply("{\"messageUserList\":[{\"userId\":1,\"name\":\"" + std::string(200, 'a') + "\"},{\"userId\":2},null,"
            "{\"userId\":3}]}"),
      &users);
  // The null in third place ends the list, so user 3 behind it is dropped and two remain.
  ASSERT_EQ(2u, users.messageUserList.size());
  // 200 letters are cut to 127, which with the terminator makes 128 bytes.
  EXPECT_EQ(127u, std::string(users.messageUserList[0].name).size());
  EXPECT_EQ(0, users.messageUserList[1].partner.cardId);

  Work::LikeReceiveGet likes;
  WorkParameter::getLikeReceiveGetFromCCDictionary(
      reply("{\"likeUserList\":[{\"userId\":1,\"name\":\"" + std::string(300, 'b') + "\",\"todayLikeFlg\":true}]}"),
      &likes);
  // The name limit differs from the message list's: here 300 letters are cut to 255.
  EXPECT_EQ(255u, std::string(likes.likeUserList[0].name).size());
  EXPECT_TRUE(likes.likeUserList[0].todayLikeFlg);

  Work::ApiSnsMessageShow sns;
  WorkParameter::getApiSnsMessageShowFromCCDictionary(
      reply("{\"snsCampaignId\":3,\"snsMessageList\":[{\"snsType\":1,\"message\":\"m\",\"rewardList\":"
            "[{\"rewardType\":1,\"count\":5}]},{\"characterId\":4}]}"),
      &sns);
  ASSERT_EQ(2u, sns.snsMessageList.size());
  EXPECT_EQ(5, sns.snsMessageList[0].rewardList[0].count);
  // The second message has no rewardList and must not carry over the reward of the first.
  EXPECT_TRUE(sns.snsMessageList[1].rewardList.empty());

  Work::APIUserProfileMessage profile;
  // Set before the call, so that a getter that resets the nested status would be caught.
  profile.userStatus.level = 9;
  WorkParameter::getAPIUserProfileMessageFromCCDictionary(reply("{}"), &profile);
  EXPECT_EQ(9, profile.userStatus.level) << "a status the reply leaves out keeps its values";
}

TEST_F(TalkAndElectionRecordsTest, ElectionTopFlagsAndForecasts) {
  Work::ApiElectionTop top;
  // The three flags cover a numeric flag that is absent, zero and one.
  WorkParameter::getApiElectionTopFromCCDictionary(
      reply("{\"rankingHideFlg\":0,\"hideVotesFlg\":1,\"characterRankingList\":[{\"rank\":1,\"characterId\":5}],"
            "\"prefigureResultList\":[{\"dateCount\":2,\"rewerdList\":[{\"rewardType\":1,\"count\":3}]},"
            "{\"dateCount\":3,\"rewardList\":[{\"rewardType\":1}]}]}"),
      &top);
  EXPECT_TRUE(top.calcFlg) << "a missing number reads true";
  EXPECT_FALSE(top.rankingHideFlg);
  EXPECT_TRUE(top.hideVotesFlg);
  EXPECT_EQ(-1, top.characterRankingList[0].dailyRank);
  ASSERT_EQ(2u, top.prefigureResultList.size());
  // The misspelt key is part of the reply format; correcting it in the getter would lose these
  // rewards.
  EXPECT_EQ(3, top.prefigureResultList[0].rewerdList[0].count);
  EXPECT_TRUE(top.prefigureResultList[1].rewerdList.empty()) << "only the server's spelling is read";

  Work::ApiElectionVotingExecute vote;
  WorkParameter::getApiElectionVotingExecuteFromCCDictionary(
      reply("{\"itemId\":4,\"remainCount\":2,\"voteReward\":{\"characterId\":5,\"serif\":\"ありがとう\","
            "\"rewardList\":[{\"rewardType\":2,\"rewardId\":10,\"count\":1}]}}"),
      &vote);
  EXPECT_EQ("ありがとう", vote.voteReward.serif);
  EXPECT_EQ(10, vote.voteReward.rewardList[0].rewardId);
}

TEST_F(TalkAndElectionRecordsTest, ProduceStepFallsBackWhenItGaveNoCard) {
  Work::AProduceEventExecuteParam step;
  // Both nested records are filled beforehand, so the checks can tell fields that are reset from
  // fields that are kept.
  step.userCard.level = 12;
  step.userCharacter.characterId = 4;
  WorkParameter::getAProduceEventExecuteParamFromCCDictionary(
      reply("{\"resultType\":\"" + std::string(40, 'r') + "\",\"userGift\":{\"giftId\":3}}"), &step);
  // Without a userCard in the reply both card ids are 0, yet level 12 survives, so the card is not
  // cleared as a whole.
  EXPECT_EQ(0, step.getCardId);
  EXPECT_EQ(0, step.userCard.cardId);
  EXPECT_EQ(12, step.userCard.level) << "the other card fields keep what they held";
  EXPECT_EQ(0, step.userCharacter.characterId);
  EXPECT_EQ(0, step.userCardDictionary.cardId);
  EXPECT_EQ(3, step.userGift.giftId);
  EXPECT_EQ(31u, std::string(step.resultType).size());

  // The same record is used again: gift 3 from the first reply must not linger, and getCardId
  // follows the card's own id, 1001, without a key of its own in the reply.
  WorkParameter::getAProduceEventExecuteParamFromCCDictionary(reply("{\"userCard\":{\"cardId\":1001}}"), &step);
  EXPECT_EQ(1001, step.getCardId);
  EXPECT_EQ(0, step.userGift.giftId);

  Work::AProduceEventCommunicationParam communication;
  WorkParameter::getAProduceEventCommunicationParamFromCCDictionary(
      reply("{\"iuserConsumeItem\":{\"itemId\":5,\"count\":2},\"memoriesLevelRewardList\":[{\"rewardType\":1,"
            "\"count\":1}],\"successRewardList\":[{\"rewardId\":3}],\"highTensionModeEndDatetime\":\"" +
            std::string(40, 'h') + "\"}"),
      &communication);
  EXPECT_EQ(2, communication.iuserConsumeItem.count);
  EXPECT_EQ(1, communication.memoriesLevelRewardList[0].count);
  EXPECT_EQ(3, communication.successRewardList[0].rewardId);
  EXPECT_EQ(31u, std::string(communication.highTensionModeEndDatetime).size());
}

}  // namespace
