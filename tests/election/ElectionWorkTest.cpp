// @file The election work object over loopback: paths and bodies, resends with the kept arguments, unreadable answers, result codes and what the answers store.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/master/character/MCharacter.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/MyUserData.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::keysOf;
using apitest::kindOf;
using apitest::numberOf;
using apitest::okReply;
using apitest::textOf;
using testsupport::LoopbackReply;

constexpr int kTop = 264;
constexpr int kVotingTop = 265;
constexpr int kVote = 266;
constexpr int kPrefigure = 267;
constexpr int kMessageShow = 268;
constexpr int kPost = 269;
constexpr const char* kGiveUp = "通信エラーが発生しました。タイトル画面へ戻ります";

struct ElectionAnswers : Work::ElectionWorkDelegate {
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  int beforeCount { -1 };
  int remainCount { -1 };
  Work::VoteReward voteReward;
  void callbackApiElectionTop() override { events.push_back("top"); }
  void callbackApiElectionVotingTop(Work::ApiElectionVotingTop) override { events.push_back("votingTop"); }
  void callbackApiElectionVotingExecute(int before, int remain, Work::VoteReward reward) override {
    events.push_back("vote");
    beforeCount = before;
    remainCount = remain;
    voteReward = std::move(reward);
  }
  void callbackApiElectionDailyRankingPrefigure(Work::ApiElectionDailyRankingPrefigure) override {
    events.push_back("prefigure");
  }
  void callbackApiSnsMessageShow(Work::ApiSnsMessageShow) override { events.push_back("messageShow"); }
  void callbackApiSnsTwitterPost(Work::ApiSnsTwitterPost) override { events.push_back("post"); }
  void callbackApiElectionError(int code, std::string message) override { errors.emplace_back(code, message); }
};

Work::DailyRankingPrefigure prediction(int dateCount, int ranking, int characterId) {
  Work::DailyRankingPrefigure row;
  row.dateCount = dateCount;
  row.prefigureRanking = ranking;
  row.characterId = characterId;
  return row;
}

class ElectionWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserCardDictionary>();
    testsupport::createMasterTable<IUserConsumeItem>();
    m_work.setDelegate(&m_answers);
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
  }

  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  static std::vector<std::string> commonKeys() {
    return keysOf(CCJSONConverter::sharedConverter()->dictionaryFrom(
        Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault()));
  }
  static std::vector<std::string> commonKeysAnd(std::vector<std::string> extra) {
    std::vector<std::string> keys = commonKeys();
    keys.insert(keys.end(), extra.begin(), extra.end());
    return keys;
  }
  // The one prediction list entry of a 267 body.
  CCDictionary* predictionOf(size_t index) {
    CCDictionary* body = bodyOf(pathOf(kPrefigure), index);
    auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey("dailyRankingPrefigureList")) : nullptr;
    if (!list || list->count() != 1) return nullptr;
    return dynamic_cast<CCDictionary*>(list->objectAtIndex(0));
  }
  static void storeItem(int itemId, int count, int useCount) {
    IUserConsumeItem row = Work::UserRowStore::cachedConsumeItem(itemId);
    row.count = count;
    row.useCount = useCount;
    Work::UserRowStore::storeConsumeItem(row);
  }
  static bool hasItemRow(int itemId, IUserConsumeItem* out) {
    return Data::ItemDataWork().getIUserConsumeItem(out, Data::MyUserData::getMyUserId(), itemId);
  }
  static bool hasElectionRecord() {
    Data::ElectionGameData election;
    return Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  }
  // Lets the request finish; the answer's announced versions are forgotten so that the next
  // request's gate finds nothing to download.
  void pumpAnswer(int rounds = 1) {
    pump(rounds);
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  void pumpUntilGivenUp() {
    for (int round = 0; round < 60 && logged(kGiveUp) == 0; ++round) pump();
  }

  ElectionAnswers m_answers;
  Work::ElectionWork m_work;
};

TEST_F(ElectionWorkTest, EachRequestGoesToItsPathWithItsBody) {
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  m_work.ApiRequestElectionTop();
  pumpAnswer();
  m_work.ApiRequestElectionVotingTop(12);
  pumpAnswer();
  m_work.ApiRequestElectionVotingExecute(12, 5);
  pumpAnswer();
  m_work.ApiRequestElectionDailyRankingPrefigure({ prediction(3, 1, 12) });
  pumpAnswer();
  m_work.ApiRequestSnsMessageShow(2, 12);
  pumpAnswer();
  m_work.ApiRequestSnsTwitterPost(7, 4, "応援してます", 12);
  pumpAnswer();
  EXPECT_EQ((std::vector<std::string> { "top", "votingTop", "vote", "prefigure", "messageShow", "post" }),
            m_answers.events);

  EXPECT_EQ("/election/top/", pathOf(kTop));
  EXPECT_EQ(commonKeys(), keysOf(bodyOf(pathOf(kTop))));
  EXPECT_EQ(commonKeysAnd({ "characterId" }), keysOf(bodyOf(pathOf(kVotingTop))));
  EXPECT_EQ(12.0, numberOf(bodyOf(pathOf(kVotingTop)), "characterId"));
  CCDictionary* vote = bodyOf(pathOf(kVote));
  EXPECT_EQ(commonKeysAnd({ "characterId", "voteCount" }), keysOf(vote));
  EXPECT_EQ(5.0, numberOf(vote, "voteCount"));
  EXPECT_EQ(commonKeysAnd({ "dailyRankingPrefigureList" }), keysOf(bodyOf(pathOf(kPrefigure))));
  CCDictionary* entry = predictionOf(0);
  ASSERT_NE(nullptr, entry);
  EXPECT_EQ((std::vector<std::string> { "dateCount", "prefigureRanking", "characterId", "prefigureResultType" }),
            keysOf(entry));
  EXPECT_EQ(3.0, numberOf(entry, "dateCount"));
  EXPECT_EQ(1.0, numberOf(entry, "prefigureRanking"));
  EXPECT_EQ(12.0, numberOf(entry, "characterId"));
  EXPECT_EQ("null", kindOf(entry->objectForKey("prefigureResultType")));
  CCDictionary* show = bodyOf(pathOf(kMessageShow));
  EXPECT_EQ(commonKeysAnd({ "campaignType", "characterId" }), keysOf(show));
  EXPECT_EQ(2.0, numberOf(show, "campaignType"));
  CCDictionary* post = bodyOf(pathOf(kPost));
  EXPECT_EQ(commonKeysAnd({ "snsCampaignId", "message", "elapsedDays", "characterId" }), keysOf(post));
  EXPECT_EQ("応援してます", textOf(post, "message"));
  EXPECT_EQ(4.0, numberOf(post, "elapsedDays"));
}

TEST_F(ElectionWorkTest, FailedTransfersResendTheKeptRequestUntilTheSixthLeadsToTheTitle) {
  m_server.setReply(pathOf(kPrefigure), LoopbackReply::error(500));
  ASSERT_TRUE(m_work.ApiRequestElectionDailyRankingPrefigure({ prediction(3, 1, 12) }));
  pumpUntilGivenUp();
  ASSERT_EQ(6u, m_server.sendCount(pathOf(kPrefigure))) << "the request and five resends; the seventh is not sent";
  for (size_t index = 0; index < 6; ++index) {
    CCDictionary* entry = predictionOf(index);
    ASSERT_NE(nullptr, entry) << index;
    EXPECT_EQ(12.0, numberOf(entry, "characterId"));
    EXPECT_EQ(3.0, numberOf(entry, "dateCount"));
  }
  pumpAnswer(3);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kPrefigure)));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(1u, logged(kGiveUp));
  EXPECT_TRUE(m_answers.events.empty());
  EXPECT_TRUE(m_answers.errors.empty());
}

TEST_F(ElectionWorkTest, AnUnreadableReadIsSentAgainButAnUnreadableVoteOrPostIsNot) {
  m_server.queueReply(pathOf(kTop), LoopbackReply::badJson());
  m_server.queueReply(pathOf(kTop), LoopbackReply::json(okReply()));
  m_work.ApiRequestElectionTop();
  pumpAnswer(4);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(kTop)));
  EXPECT_EQ(std::vector<std::string> { "top" }, m_answers.events);

  storeItem(50, 10, 0);
  m_server.setReply(pathOf(kVote), LoopbackReply::badJson());
  m_server.setReply(pathOf(kPost), LoopbackReply::badJson());
  m_work.ApiRequestElectionVotingExecute(12, 3);
  pumpAnswer(4);
  m_work.ApiRequestSnsTwitterPost(7, 4, "応援", 12);
  pumpAnswer(4);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kVote))) << "the items may already be spent";
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kPost))) << "the post may already be made";
  ASSERT_EQ(2u, m_answers.errors.size());
  for (const auto& error : m_answers.errors) EXPECT_EQ("通信エラーが発生しました。", error.second);
  EXPECT_EQ(std::vector<std::string> { "top" }, m_answers.events);
  EXPECT_EQ(10, Work::UserRowStore::cachedConsumeItem(50).count);
}

TEST_F(ElectionWorkTest, ResultCodesGoHomeToTheTopOrToTheDelegate) {
  struct Case {
    int code;
    int errorScene;
    size_t delegateErrors;
  };
  const Case cases[] = { { 25999, -1, 1 }, { 10005, 1000, 0 }, { 25101, 25000, 0 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    m_answers.errors.clear();
    m_server.setReply(pathOf(kTop), LoopbackReply::json(codeReply(c.code, "\"errorMessage\":\"期間外です\"")));
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    m_work.ApiRequestElectionTop();
    pumpAnswer(3);
    EXPECT_EQ(c.errorScene, SceneManager::getInstance()->getErrorNextSceneId());
    ASSERT_EQ(c.delegateErrors, m_answers.errors.size());
    if (c.delegateErrors) {
      EXPECT_EQ(c.code, m_answers.errors[0].first);
      EXPECT_EQ("期間外です", m_answers.errors[0].second);
    }
    EXPECT_FALSE(hasElectionRecord()) << "nothing is stored";
  }
  EXPECT_EQ(3u, m_server.sendCount(pathOf(kTop))) << "error answers are not sent again";
  EXPECT_TRUE(m_answers.events.empty());
}

TEST_F(ElectionWorkTest, TheTopJoinsTheRankingWithTheMasterRows) {
  MCharacter known;
  known.characterId = 12;
  known.attribute = 2;
  testsupport::insertRow(known);
  m_server.setReply(pathOf(kTop), LoopbackReply::json(okReply(
      "\"characterRankingList\":[{\"rank\":1,\"characterId\":12,\"point\":90},"
      "{\"rank\":2,\"characterId\":99,\"point\":80}],\"dateCount\":3")));
  m_work.ApiRequestElectionTop();
  pumpAnswer();
  ASSERT_EQ(std::vector<std::string> { "top" }, m_answers.events);
  Data::ElectionGameData election;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getElectionGameData(&election));
  EXPECT_EQ(2u, election.top.characterRankingList.size()) << "the ranking stays whole";
  EXPECT_EQ(3, election.top.dateCount);
  ASSERT_EQ(1u, election.cellCharacters.size()) << "a row without its master row is left out";
  EXPECT_EQ(12, election.cellCharacters[0].characterId);
  EXPECT_EQ(90, election.cellCharacters[0].point);
  EXPECT_EQ(2, election.cellCharacters[0].character.attribute);
  EXPECT_TRUE(election.isDailyTab);
  EXPECT_EQ(2000, election.tab);
}

TEST_F(ElectionWorkTest, AVoteStoresTheRemainingCountAndAddsTheVotesSpent) {
  const std::string reward =
      "\"voteReward\":{\"characterId\":12,\"serif\":\"ありがとう\",\"rewardList\":[{\"rewardType\":3,\"rewardId\":5,"
      "\"count\":1}]}";
  storeItem(50, 10, 4);
  m_server.setReply(pathOf(kVote), LoopbackReply::json(okReply("\"itemId\":50,\"remainCount\":7," + reward)));
  m_work.ApiRequestElectionVotingExecute(12, 3);
  pumpAnswer();
  EXPECT_EQ(10, m_answers.beforeCount);
  EXPECT_EQ(7, m_answers.remainCount);
  EXPECT_EQ("ありがとう", m_answers.voteReward.serif);
  EXPECT_EQ(1u, m_answers.voteReward.rewardList.size());
  IUserConsumeItem row;
  ASSERT_TRUE(hasItemRow(50, &row));
  EXPECT_EQ(7, row.count);
  EXPECT_EQ(7, row.useCount) << "4 before and the 3 spent";

  // Without a row the count before is 0 and a new row starts with no use.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_server.setReply(pathOf(kVote), LoopbackReply::json(okReply(
      "\"itemId\":51,\"remainCount\":7,\"voteReward\":{\"characterId\":0,\"serif\":\"x\","
      "\"rewardList\":[{\"rewardType\":3,\"rewardId\":5,\"count\":1}]}")));
  m_work.ApiRequestElectionVotingExecute(12, 3);
  pumpAnswer();
  EXPECT_EQ(0, m_answers.beforeCount);
  ASSERT_TRUE(hasItemRow(51, &row));
  EXPECT_EQ(7, row.count);
  EXPECT_EQ(0, row.useCount);
  EXPECT_TRUE(m_answers.voteReward.rewardList.empty()) << "a reward of character 0 is emptied";
  EXPECT_TRUE(m_answers.voteReward.serif.empty());
}

}  // namespace
