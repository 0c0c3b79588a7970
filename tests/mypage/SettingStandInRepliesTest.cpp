// @file The stand-in game server's setting and name replies, read by the works that send those requests.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Classes/Work/SettingWork.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/user/IUser.h"
#include "data/user/IUserSettings.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/UserDataWork.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

using testsupport::LoopbackReply;

// Binary mode keeps the reply's bytes as they are on disk. A file that can't be opened gives an
// empty string, not an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Counts the success callbacks of both works, so a test can tell one answer from none or from a
// repeated one.
struct Answers : Work::SettingWorkDelegate, Work::TutorialDelegate {
  int stored { 0 };
  int named { 0 };
  void callbackApiSettingUpdate() override { ++stored; }
  void tutorialRequestSendNameSuccess() override { ++named; }
};

class SettingStandInRepliesTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The setting's answer is stored in this table and read back from it, so it must exist before
    // the first request.
    testsupport::createMasterTable<IUserSettings>();
    m_server.setReplySource([this](const testsupport::LoopbackRequest& request) {
      const auto file = m_replies.find(request.path, request.body);
      // The path and body together choose the reply file. A request without a match gets a 404, so
      // a missing reply shows up as a callback that was not counted.
      return file ? LoopbackReply::json(readFile(*file)) : LoopbackReply::error(404);
    });
  }
  devserver::ReplyFolders m_replies { { GAME_DEV_SERVER_REPLIES } };
  Answers m_answers;
};

TEST_F(SettingStandInRepliesTest, TheSettingAndTheNameAreAnsweredByTheStandIn) {
  Work::SettingWork setting;
  setting.setDelegate(&m_answers);
  setting.ApiRequestUserSettingUpdate(1, "1");
  pump();
  EXPECT_EQ(1, m_answers.stored);
  IUserSettings row;
  // The callback alone doesn't prove that anything was stored, so the row is read back through a
  // separate data object.
  EXPECT_TRUE(Data::UserDataWork().getIUserSettings(1001, 1, &row));
  EXPECT_STREQ("1", row.settingValue);

  // The answer announced no data versions; the next request is to go straight out.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // An empty user replaces whatever was there, so the name checked at the end can only have come
  // in through this request.
  Data::UserDataManager::sharedManager()->getMyUserData()->setUser(IUser {});
  Work::TutorialWork tutorial;
  tutorial.delegate = &m_answers;
  tutorial.ApiRequestSendName("テスト生徒");
  pump();
  EXPECT_EQ(1, m_answers.named);
  EXPECT_STREQ("テスト生徒", Data::UserDataManager::sharedManager()->getMyUserData()->getMyUser()->name);
}

}  // namespace
