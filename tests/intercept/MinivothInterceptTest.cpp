// @file The intercept manager's room step: the room get or visit before the room scene, its missing files, and the room resources of the scenes that show mini characters.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "tests/intercept/InterceptTestKit.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

// These kinds name the loopback routes through pathOf, and the same numbers come back from
// getLastApiKind and go into errorExitSceneFor, so one constant ties a served reply to the
// prefetch that asked for it.
constexpr int kRoomGet = 277;
constexpr int kRoomVisit = 278;
constexpr int kInteriorGet = 281;
constexpr int kCharacterGet = 283;

// Counts how often the id stands in the scene history. A change held for a fetch is not in the
// history yet, so a result of 1 at the end shows that the held change was resumed once and not
// repeated.
size_t timesAsked(int id) {
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
}

Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }

// Replaces the room resource checks with small fakes, so that each test decides by its served
// replies, and not by master tables, which files are missing.
class MinivothInterceptTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    SceneInterceptManager::RoomResourceChecks checks;
    // Reports character 3 as missing until its version row exists. Once the download has stored
    // the row, the same check adds nothing, so a second look at the resumed change does not ask
    // for the character again.
    checks.scene = [](int, std::vector<int>&, std::vector<int>&, std::vector<int>& characters) {
      if (!Data::OtherDataManager::sharedManager()->getOResouceData()->getODLVothCharacterVer(3)) characters.push_back(3);
    };
    // Unlike the scene check, this one reports interior 5 on each call, whatever has been stored.
    checks.room = [](std::vector<int>& interiors, std::vector<int>&, std::vector<int>&) { interiors.push_back(5); };
    checks.visit = checks.room;
    SceneInterceptManager::setRoomResourceChecks(checks);
  }
  // The checks are set through a static call and the visit fields sit on the shared data manager,
  // so both outlive the fixture. Without this reset a left-over target would turn the next test's
  // room get into a visit.
  void TearDown() override {
    SceneInterceptManager::setRoomResourceChecks({});
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    data->setMinivothVisitUserId(0);
    // This is a second target beside the one behind setMinivothVisitUserId; clearing one leaves
    // the other set.
    data->m_minivothVisitUserId = 0;
    data->m_minivothVisitFlag = false;
    InterceptTest::TearDown();
  }
  // Building the reply also serves in5.png, because the file's address has to be written into the
  // JSON. Id 5 matches the interior the fake room check reports.
  std::string interiorReply() {
    return apitest::okReply("\"interiorResourceList\":[{\"minivothInteriorId\":5,\"version\":1,\"resourceList\":"
                            "[{\"signedUrl\":\"" + serveFile("in5.png", "I5") + "\",\"extensionType\":\"1\"}]}]");
  }
};

TEST_F(MinivothInterceptTest, TheRoomIsFetchedItsFilesDownloadedAndTheSceneChangesOnce) {
  m_server.setReply(pathOf(kRoomGet), LoopbackReply::json(apitest::okReply("\"miniCoin\":4,\"likeCount\":2")));
  m_server.setReply(pathOf(kInteriorGet), LoopbackReply::json(interiorReply()));
  ASSERT_TRUE(scenes()->changeScene(30000, false));
  EXPECT_EQ(kRoomGet, intercept()->getLastApiKind());
  // The version row appears when the interior download has been saved; the two extra frames let
  // the held change go on before the counts are read.
  ASSERT_TRUE(runUntil([] { return versions()->getODLVothInteriorVer(5) != nullptr; }));
  pump(2);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kRoomGet)));
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kRoomVisit)));
  Data::MinivothGameData record;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getMinivothGameData(&record));
  EXPECT_EQ(2, record.roomGet.likeCount);
  // The change was held twice, for the room get and for the interior file, yet it enters the
  // history once.
  EXPECT_EQ(1u, timesAsked(30000));
}

TEST_F(MinivothInterceptTest, AVisitTargetSendsTheVisitAndAFailedRoomGetLeadsHome) {
  Data::GameDataManager::sharedManager()->setMinivothVisitUserId(42);
  m_server.setReply(pathOf(kRoomVisit), LoopbackReply::json(apitest::okReply("\"targetUserId\":42")));
  m_server.setReply(pathOf(kInteriorGet), LoopbackReply::json(interiorReply()));
  scenes()->changeScene(30000, false);
  EXPECT_EQ(kRoomVisit, intercept()->getLastApiKind());
  ASSERT_TRUE(runUntil([this] { return m_server.sendCount(pathOf(kRoomVisit)) == 1; }));
  EXPECT_EQ(42.0, apitest::numberOf(bodyOf(pathOf(kRoomVisit)), "targetUserId"));

  // Both calls name the same prefetch, so the difference comes from the code: 28130 leads back to
  // the room (30000), while 28150 leads to 1000.
  EXPECT_EQ(30000, SceneInterceptManager::errorExitSceneFor(28130, kRoomGet));
  EXPECT_EQ(1000, SceneInterceptManager::errorExitSceneFor(28150, kRoomGet));
}

// A random visit asks for any room (target 0) even when a target is set; the target the list
// screens leave on the manager opens a visit as the profile's does.
TEST_F(MinivothInterceptTest, TheVisitTargetComesFromTheRandomFlagOrEitherTarget) {
  struct Case {
    bool random;
    int profileTarget;
    int listTarget;
    double sent;
  };
  // With the random flag, target 42 is ignored and 0 is sent. With no profile target, the list's 9
  // is sent. With both set, the profile's 42 wins over the list's 9.
  const Case cases[] = { { true, 42, 0, 0 }, { false, 0, 9, 9 }, { false, 42, 9, 42 } };
  m_server.setReply(pathOf(kRoomVisit), LoopbackReply::json(apitest::okReply("\"targetUserId\":77")));
  m_server.setReply(pathOf(kInteriorGet), LoopbackReply::json(interiorReply()));
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Counts the finished cases. It serves both as the number of visits expected so far and as the
  // zero-based index of the next request body.
  size_t sent = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.sent);
    data->m_minivothVisitFlag = test.random;
    data->setMinivothVisitUserId(test.profileTarget);
    data->m_minivothVisitUserId = test.listTarget;
    scenes()->changeScene(30000, false);
    EXPECT_EQ(kRoomVisit, intercept()->getLastApiKind());
    // The server's count runs on across the cases, so the second case waits for 2 requests, then
    // reads the body at index 1.
    ASSERT_TRUE(runUntil([&] { return m_server.sendCount(pathOf(kRoomVisit)) == sent + 1; }));
    EXPECT_EQ(test.sent, apitest::numberOf(bodyOf(pathOf(kRoomVisit), sent), "targetUserId"));
    ++sent;
    // The next case must not start while this change is still held, or its target could be mixed
    // with the unfinished visit. The history gains one 30000 per case.
    ASSERT_TRUE(runUntil([&] { return timesAsked(30000) == sent; }));
    settle();
  }
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kRoomGet)));
}

TEST_F(MinivothInterceptTest, AResultSceneWithAMissingCharacterDownloadsItFirst) {
  // The reply lists character 3, the one the fake scene check misses, so storing its version ends
  // the shortage.
  m_server.setReply(pathOf(kCharacterGet), LoopbackReply::json(apitest::okReply(
      "\"characterResourceList\":[{\"characterId\":3,\"version\":1,\"signedUrl\":\"" + serveFile("c3.png", "C3") +
      "\"}]")));
  ASSERT_TRUE(scenes()->changeScene(4001, false));
  ASSERT_TRUE(runUntil([] { return versions()->getODLVothCharacterVer(3) != nullptr; }));
  pump(2);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kCharacterGet)));
  EXPECT_EQ(1u, timesAsked(4001));
}

}  // namespace
}  // namespace intercepttest
