// @file The request road's loading indicator: shown and hidden around a request, or left alone by a quiet one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ClientPlatform.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/api/WorkAnswers.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;

// Checks that the loading indicator follows a loud request and ignores a quiet one. The fixture
// swaps the platform's two indicator hooks for ones that append to a list, and RoadWork opens both
// ways of sending to the test and counts answers. Each exchange ends in answerAll, which also
// readies the device for the next request.
constexpr int kKind = 143;

class RoadWork : public Work::ApiRequestWork {
 public:
  bool loud(const char* body) { return send(kKind, body); }
  bool quiet(const char* body) { return sendWithoutIndicator(kKind, body); }
  int answers { 0 };

 private:
  void onAnswer(CCDictionary*) override { ++answers; }
};

class ApiRequestWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    Network::ClientPlatform& platform = Network::ClientPlatform::get();
    // Saved after the base SetUp, so TearDown gives back exactly the hooks that were in force at
    // this point.
    m_show = platform.showLoadingIndicator;
    m_hide = platform.hideLoadingIndicator;
    platform.showLoadingIndicator = [this](bool, bool) { m_events.push_back("show"); };
    platform.hideLoadingIndicator = [this] { m_events.push_back("hide"); };
  }
  void TearDown() override {
    // The test's hooks capture this, so they must be gone before the fixture is destroyed.
    Network::ClientPlatform::get().showLoadingIndicator = m_show;
    Network::ClientPlatform::get().hideLoadingIndicator = m_hide;
    apitest::ApiTest::TearDown();
  }

  // The reply announces data versions the device lacks; forgetting them keeps the next request
  // from waiting on a download.
  void answerAll() {
    pump();
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }

  std::vector<std::string> m_events;
  RoadWork m_work;

 private:
  std::function<void(bool, bool)> m_show;
  std::function<void()> m_hide;
};

TEST_F(ApiRequestWorkTest, AQuietRequestNeitherShowsNorHidesTheIndicator) {
  m_server.setReply(pathOf(kKind), LoopbackReply::json(okReply()));
  ASSERT_TRUE(m_work.loud("{}"));
  answerAll();
  // The loud request comes first to prove that the hooks record; otherwise the empty list below
  // could mean that they were never called.
  EXPECT_EQ((std::vector<std::string>{ "show", "hide" }), m_events);

  m_events.clear();
  ASSERT_TRUE(m_work.quiet("{}"));
  answerAll();
  EXPECT_TRUE(m_events.empty()) << "another screen's indicator stays as it is";
  EXPECT_EQ(2, m_work.answers);

  m_server.setReply(pathOf(kKind), LoopbackReply::error(500));
  ASSERT_TRUE(m_work.quiet("{}"));
  answerAll();
  EXPECT_TRUE(m_events.empty()) << "a failed quiet request hides nothing either";
  // The failure is still counted for a retry, although nothing shows on screen.
  EXPECT_EQ(1, m_work.getRetryCount());
}

}  // namespace
