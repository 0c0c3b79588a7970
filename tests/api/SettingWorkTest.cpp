// @file The setting work object over loopback: body, cached answer, refusals and the retry limit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/SettingWork.h"
#include "data/user/IUserSettings.h"
#include "data/work/UserDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Sends one user setting to the loopback server and follows the answer to the delegate and to the
// cached row. An accepted answer stores the row and calls the delegate's update callback, a
// refusal passes its status and message on and stores nothing, and repeated transport failures end
// at the title without the delegate hearing of them. The fixture creates the settings table and
// registers the recording delegate before each test.
constexpr int kSettingUpdate = 295;
constexpr int kPlayer = 501;

// Keeps accepted answers and refusals apart, so a test can show that one came and the other did
// not.
struct SettingAnswers : Work::SettingWorkDelegate {
  int stored { 0 };
  std::vector<std::pair<int, std::string>> errors;
  void callbackApiSettingUpdate() override { ++stored; }
  void callbackApiError(int status, const std::string& message) override { errors.emplace_back(status, message); }
};

// Builds the reply member for player 501 and setting type 1, the same key that cached() looks up.
// The value goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string settingRow(const char* value) {
  return std::string("\"userSetting\":{\"userId\":501,\"insertDatetime\":\"2024-01-01 00:00:00\",\"settingValue\":\"") +
         value + "\",\"settingType\":1,\"updateDatetime\":\"2024-02-01 00:00:00\"}";
}

class SettingWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<IUserSettings>();
    m_work.setDelegate(&m_answers);
  }
  static bool cached(IUserSettings* row) { return Data::UserDataWork().getIUserSettings(kPlayer, 1, row); }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  SettingAnswers m_answers;
  Work::SettingWork m_work;
};

TEST_F(SettingWorkTest, TheSettingTravelsAsNumberAndTextAndItsAnswerIsCached) {
  EXPECT_EQ(Work::SettingWork::kApiNone, m_work.getApiType());
  m_server.setReply(pathOf(kSettingUpdate), LoopbackReply::json(okReply(settingRow("1"))));
  m_work.ApiRequestUserSettingUpdate(1, "1");
  pump();
  // Ties number 295 to its path; the other tests rely on the number alone.
  EXPECT_EQ("/user/setting/update/", pathOf(kSettingUpdate));
  CCDictionary* body = bodyOf(pathOf(kSettingUpdate));
  EXPECT_EQ("number", apitest::kindOf(body->objectForKey("settingType")));
  EXPECT_EQ(1.0, apitest::numberOf(body, "settingType"));
  EXPECT_EQ("string", apitest::kindOf(body->objectForKey("settingValue")));
  EXPECT_EQ("1", apitest::textOf(body, "settingValue"));
  EXPECT_EQ(Work::SettingWork::kApiUserSettingUpdate, m_work.getApiType());

  EXPECT_EQ(1, m_answers.stored);
  IUserSettings row;
  ASSERT_TRUE(cached(&row));
  EXPECT_STREQ("1", row.settingValue);
  EXPECT_STREQ("2024-02-01 00:00:00", row.updateDatetime);
}

TEST_F(SettingWorkTest, ARefusedSettingCachesNothingAndReachesTheDelegate) {
  // 10002 is the server's refusal; 12345 is no status of the common handling either.
  for (int status : { 10002, 12345 }) {
    SCOPED_TRACE(status);
    // Clears the records of the previous status. The object is assigned in place, so the pointer
    // m_work holds stays valid.
    m_answers = SettingAnswers {};
    // The refusal carries a complete row, so an empty cache afterwards shows that the status
    // decides and not a lack of data.
    m_server.setReply(pathOf(kSettingUpdate),
                      LoopbackReply::json(codeReply(status, "\"errorMessage\":\"変更できません\"," + settingRow("1"))));
    m_work.ApiRequestUserSettingUpdate(1, "1");
    pump();
    ASSERT_EQ(1u, m_answers.errors.size());
    EXPECT_EQ(status, m_answers.errors[0].first);
    EXPECT_EQ("変更できません", m_answers.errors[0].second);
    EXPECT_EQ(0, m_answers.stored);
    IUserSettings row;
    EXPECT_FALSE(cached(&row));
  }
}

TEST_F(SettingWorkTest, TheDefaultRefusalAnswerShowsTheMessageAndLeadsToTheTitle) {
  // The base class is used as it is, so its own refusal callback runs and m_answers hears nothing.
  Work::SettingWorkDelegate defaults;
  m_work.setDelegate(&defaults);
  m_server.setReply(pathOf(kSettingUpdate), LoopbackReply::json(codeReply(10002, "\"errorMessage\":\"変更できません\"")));
  m_work.ApiRequestUserSettingUpdate(1, "0");
  pump();
  EXPECT_EQ(1u, logged("error popup [] 変更できません"));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
}

TEST_F(SettingWorkTest, SixFailuresInARowAreSentAgainAndTheSeventhAttemptGoesToTheTitle) {
  m_server.setReply(pathOf(kSettingUpdate), LoopbackReply::error(503));
  m_work.ApiRequestUserSettingUpdate(1, "1");
  pump(10);
  // The first send is included: one request and five repeats make six, and the next attempt turns
  // to the title without reaching the server.
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kSettingUpdate)));
  EXPECT_EQ(1u, logged("error popup [] 通信エラーが発生しました。タイトル画面へ戻ります"));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  // A 503 is a failed transfer and not a refusal, so callbackApiError() is not called.
  EXPECT_TRUE(m_answers.errors.empty());
  EXPECT_EQ(0, m_work.getRetryCount()) << "counting starts again once the title is on its way";
}

}  // namespace
