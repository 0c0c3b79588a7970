// @file The gacha work object's trade list over loopback: body, list order and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/GachaWork.h"
#include "Classes/core/GameDataManager.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

constexpr int kMixerList = 107;

struct GachaAnswers : Work::GachaWorkDelegate {
  std::vector<Work::APIGachaMixerCardList> lists;
  std::vector<std::pair<int, std::string>> errors;
  void ApiCallbackMixerCardList(const Work::APIGachaMixerCardList& list) override { lists.push_back(list); }
  void callbackApiError(int code, const std::string& message) override { errors.emplace_back(code, message); }
};

class GachaWorkTest : public apitest::ApiTest {
 protected:
  GachaAnswers m_answers;
  Work::GachaWork m_work;
};

TEST_F(GachaWorkTest, TheMixerListComesBackInOrder) {
  m_server.setReply(pathOf(kMixerList), LoopbackReply::json(okReply(
      "\"requiredNumber\":3,\"mixerUserCardList\":[{\"userCardId\":\"c2\",\"availableFlg\":true},"
      "{\"userCardId\":\"c1\",\"availableFlg\":false}]")));
  m_work.ApiRequestForMixerCardList(12, &m_answers);
  pump();
  EXPECT_EQ(12.0, apitest::numberOf(bodyOf(pathOf(kMixerList)), "gachaId"));
  ASSERT_EQ(1u, m_answers.lists.size());
  const Work::APIGachaMixerCardList& list = m_answers.lists[0];
  EXPECT_EQ(3, list.requiredNumber);
  ASSERT_EQ(2u, list.mixerUserCardList.size());
  EXPECT_EQ("c2", list.mixerUserCardList[0].userCardId);
  EXPECT_TRUE(list.mixerUserCardList[0].availableFlg);
  EXPECT_EQ("c1", list.mixerUserCardList[1].userCardId);

  // The answer announced data versions the device lacks; the next request is to go straight out.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // A second list replaces the first.
  m_work.ApiRequestForMixerCardList(12, &m_answers);
  pump();
  ASSERT_EQ(2u, m_answers.lists.size());
  EXPECT_EQ(2u, m_answers.lists[1].mixerUserCardList.size());
  EXPECT_TRUE(m_answers.errors.empty());
}

TEST_F(GachaWorkTest, ErrorsReachTheDelegateWithCodeAndMessage) {
  m_server.queueReply(pathOf(kMixerList),
                      LoopbackReply::json(codeReply(27001, "\"errorMessage\":\"期間外です\"")));
  m_server.queueReply(pathOf(kMixerList), LoopbackReply::error(503));
  m_work.ApiRequestForMixerCardList(12, &m_answers);
  pump();
  // The answer announced data versions the device lacks; the next request is to go straight out.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequestForMixerCardList(12, &m_answers);
  pump();
  ASSERT_EQ(2u, m_answers.errors.size());
  EXPECT_EQ(27001, m_answers.errors[0].first);
  EXPECT_EQ("期間外です", m_answers.errors[0].second);
  EXPECT_EQ("通信エラーが発生しました。", m_answers.errors[1].second);
  EXPECT_TRUE(m_answers.lists.empty());
}

}  // namespace
