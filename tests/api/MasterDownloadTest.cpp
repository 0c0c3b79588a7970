// @file The master download over loopback: every table stored, batch sizes, value kinds, a broken table kept with its version, and the update's states.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <unistd.h>

#include "Classes/Work/DownLoadWork.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/network/DownloadMaster.h"
#include "Classes/network/MasterTableInsert.h"
#include "Classes/SceneManager/SceneManager.h"
#include "data/db/MasterDB.h"
#include "data/local/OResouceData.h"
#include "engine/platform/http/CCHttpClient.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCNumber.h"
#include "tests/api/DownloadTestSupport.h"

namespace {

using Data::DataUpdateManager;
using Data::MasterTableInsert;
using testsupport::LoopbackReply;

constexpr int kGameStart = 162;
constexpr int kMasterGet = 163;
constexpr int kEachGet = 164;
constexpr const char* kTitleMessage = "ゲームデータの更新に失敗しました。タイトル画面へ戻ります";

std::vector<std::string> rows(int count, const std::string& prefix) {
  std::vector<std::string> list;
  list.reserve(count);
  for (int index = 0; index < count; ++index) {
    list.push_back("{\"id\":" + std::to_string(index) + ",\"name\":\"" + prefix + std::to_string(index) + "\"}");
  }
  return list;
}

class MasterDownloadTest : public apitest::DownloadTest {
 protected:
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    for (const char* table : { "MAlpha", "MBig", "MGamma" }) makeTable(table, { "id", "name" });
  }
  DataUpdateManager* updates() { return DataUpdateManager::sharedDataUpdateManager(); }
  void startMaster() {
    updates()->setDelegate(&m_listener);
    updates()->startUpdateMasterDataForUpdateApi();
  }
  bool masterFinished() { return m_listener.heard("finishMasterUpdate"); }
};

// Three tables, one of 20,000 rows, inserted by the workers while the next one is fetched:
// every row is stored and the announced master version with them.
TEST_F(MasterDownloadTest, EveryTableIsStoredAndTheVersionWithThem) {
  announce(42, 0, 0, 0);
  m_server.setReply(pathOf(kGameStart), LoopbackReply::json(gameStartReply({ "MAlpha", "MBig", "MGamma" }, 42)));
  m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MAlpha", rows(3, "a"))));
  m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MBig", rows(20000, "b"))));
  m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MGamma", rows(1001, "c"))));
  startMaster();
  ASSERT_TRUE(runUntil([this] { return masterFinished(); }));
  EXPECT_EQ(3, rowCount("MAlpha"));
  EXPECT_EQ(20000, rowCount("MBig"));
  EXPECT_EQ(1001, rowCount("MGamma"));
  EXPECT_EQ("b19999", cell("SELECT name FROM MBig WHERE id = '19999'"));
  EXPECT_EQ(42, storedVersion(Data::OResouceData::kMasterData));
  EXPECT_EQ(3u, m_server.sendCount(pathOf(kMasterGet)));
  EXPECT_EQ(-1, updates()->getTaskCount()) << "the finished downloader is gone";
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kGameStart)));
  auto* sent = dynamic_cast<CCNumber*>(bodyOf(pathOf(kGameStart))->objectForKey("masterDataVersion"));
  ASSERT_NE(nullptr, sent);
  EXPECT_EQ(-1, sent->getIntValue()) << "no master version stored yet";
}

// At exit the host may leave table inserts running: the exit wait lets the running insert end
// and starts no other, so every table is whole and nothing writes after it (checked in a child
// process, which ends without the exit handlers).
TEST_F(MasterDownloadTest, TheExitWaitEndsTheRunningInsertAndStartsNoOther) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        announce(42, 0, 0, 0);
        m_server.setReply(pathOf(kGameStart), LoopbackReply::json(gameStartReply({ "MAlpha", "MBig", "MGamma" }, 42)));
        m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MAlpha", rows(3, "a"))));
        m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MBig", rows(20000, "b"))));
        m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MGamma", rows(1001, "c"))));
        startMaster();
        const bool asked = runUntil([this] { return m_server.sendCount(pathOf(kMasterGet)) >= 3; });
        Data::DownloadMaster::waitForInsertsAtExit();
        const int big = rowCount("MBig");
        const int gamma = rowCount("MGamma");
        runUntil([] { return false; }, 200);
        const bool whole = (big == 0 || big == 20000) && (gamma == 0 || gamma == 1001);
        const bool still = rowCount("MBig") == big && rowCount("MGamma") == gamma;
        _exit(asked && whole && still ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A table whose reply cannot be used (not JSON, no map, a member that is no array) keeps its
// old rows; the download starts over and, after the bounded restarts, the player goes to the
// title with the old version still stored and no success reported.
TEST_F(MasterDownloadTest, ABrokenTableKeepsItsRowsAndItsVersion) {
  struct Case {
    const char* name;
    std::string reply;
  };
  const Case cases[] = {
    { "not JSON", "{\"masterDataMap\": {\"MGamma\": [" },
    { "no map", apitest::okReply() },
    { "member not an array", apitest::okReply("\"masterDataMap\":{\"MGamma\":{\"id\":1}}") },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Work::DownLoadWork::saveVersion(Data::OResouceData::kMasterData, 7);
    ASSERT_TRUE(MasterTableInsert::insertReply(tableReply("MGamma", rows(2, "old")), "MGamma"));
    announce(8, 0, 0, 0);
    m_listener.calls.clear();
    m_server.clearReplies();
    m_server.clearLog();
    m_server.setReply(pathOf(kGameStart), LoopbackReply::json(gameStartReply({ "MAlpha", "MGamma" }, 8)));
    // The first table of each round is fine; the second, the last one, is broken.
    for (int round = 0; round <= Data::DownloadMaster::kMaxRestarts; ++round) {
      m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MAlpha", rows(2, "new"))));
      m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(test.reply));
    }
    engine::LogRecorder::getInstance()->clear();
    startMaster();
    ASSERT_TRUE(runUntil([] { return engine::LogRecorder::getInstance()->countContaining(kTitleMessage) > 0; }));
    EXPECT_FALSE(masterFinished());
    EXPECT_EQ(2, rowCount("MGamma"));
    EXPECT_EQ("old1", cell("SELECT name FROM MGamma WHERE id = '1'"));
    EXPECT_EQ(7, storedVersion(Data::OResouceData::kMasterData));
    EXPECT_EQ(static_cast<size_t>(Data::DownloadMaster::kMaxRestarts + 1), m_server.sendCount(pathOf(kGameStart)));
    DataUpdateManager::releaseDataUpdateManager();
  }
}

// Batches follow the shared rule of bound values; values are bound by their JSON kind and a
// JSON null is stored as the empty text.
TEST_F(MasterDownloadTest, BatchesAndValueKinds) {
  EXPECT_EQ(500u, MasterTableInsert::batchRows(1));
  EXPECT_EQ(83u, MasterTableInsert::batchRows(12));
  makeTable("MKinds", { "i", "t", "b", "r", "n", "o" });
  ASSERT_TRUE(MasterTableInsert::insertReply(
      tableReply("MKinds", { "{\"i\":5,\"t\":\"x\",\"b\":true,\"r\":1.5,\"n\":null,\"o\":{\"k\":1}}" }), "MKinds"));
  EXPECT_EQ("5|x|1|1.5|1|1",
            cell("SELECT i || '|' || t || '|' || b || '|' || r || '|' || (n = '') || '|' || (o = '') AS v FROM MKinds"));
  EXPECT_EQ(0, Data::MasterDB::sharedDB()->getIntFromQueryString("SELECT COUNT(*) FROM MKinds WHERE n IS NULL"));
  makeTable("MWide", { "c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11" });
  std::vector<std::string> wide(1000, "{\"c0\":1,\"c11\":\"z\"}");
  ASSERT_TRUE(MasterTableInsert::insertReply(tableReply("MWide", wide), "MWide"));
  EXPECT_EQ(1000, rowCount("MWide"));
  ASSERT_TRUE(MasterTableInsert::insertReply(tableReply("MWide", {}), "MWide"));
  EXPECT_EQ(0, rowCount("MWide")) << "a table with no rows in the reply ends up empty";
  EXPECT_FALSE(MasterTableInsert::insertReply(tableReply("MNone", rows(1, "x")), "MNone")) << "unknown table";
  EXPECT_FALSE(MasterTableInsert::insertReply(tableReply("M x", rows(1, "x")), "M x")) << "not a plain name";
}

// The game start saves its user records; with no tables named the master part ends at once.
TEST_F(MasterDownloadTest, UserRecordsAndAnEmptyTableList) {
  makeTable("IUserThing", { "id", "name" });
  makeTable("IUserSingle", { "id", "name" });
  announce(3, 0, 0, 0);
  m_server.setReply(pathOf(kGameStart),
                    LoopbackReply::json(gameStartReply({}, 3, false,
                                                       "{\"IUserThing\":[{\"id\":1,\"name\":\"u\"},{\"id\":2}],"
                                                       "\"IUserSingle\":{\"id\":9,\"name\":\"s\"}}")));
  startMaster();
  ASSERT_TRUE(runUntil([this] { return masterFinished(); }));
  EXPECT_EQ(2, rowCount("IUserThing"));
  EXPECT_EQ("s", cell("SELECT name FROM IUserSingle WHERE id = '9'"));
  EXPECT_EQ(3, storedVersion(Data::OResouceData::kMasterData));
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kMasterGet)));
}

// The legacy method fetches and saves one table after the other; its task count stays 0.
TEST_F(MasterDownloadTest, TheLegacyMethodSavesTableAfterTable) {
  announce(5, 0, 0, 0);
  m_server.setReply(pathOf(kGameStart), LoopbackReply::json(gameStartReply({ "MAlpha", "MGamma" }, 5, true)));
  m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MAlpha", rows(4, "a"))));
  m_server.queueReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MGamma", rows(2, "c"))));
  startMaster();
  EXPECT_TRUE(runUntil([this] {
    EXPECT_LE(updates()->getTaskCount(), 0);
    return masterFinished();
  }));
  EXPECT_EQ(4, rowCount("MAlpha"));
  EXPECT_EQ(2, rowCount("MGamma"));
}

// The update's states without a network: counts without a downloader, a start while one runs,
// a resource time-over outside the download scenes, and a finish nobody is told of.
TEST_F(MasterDownloadTest, UpdateStates) {
  DataUpdateManager* manager = updates();
  manager->setDelegate(&m_listener);
  EXPECT_EQ(-1, manager->getTaskCount());
  EXPECT_EQ(-1, manager->getDoneTaskCount());
  m_server.setReply(pathOf(kGameStart), LoopbackReply::slow(0.2, LoopbackReply::json(gameStartReply({}, 1))));
  manager->startUpdateMasterDataForUpdateApi();
  EXPECT_EQ(1, manager->getUpdateState());
  manager->startUpdateMasterDataForUpdateApi();
  EXPECT_EQ((std::vector<std::string>{ "finishMasterUpdate" }), m_listener.calls) << "a second start reports at once";
  m_listener.calls.clear();
  SceneManager::getInstance()->setCurrentSceneId(1000);
  manager->resourcesDownloadTimeOver();
  SceneManager::getInstance()->setCurrentSceneId(300);
  manager->resourcesDownloadTimeOver();
  EXPECT_EQ((std::vector<std::string>{ "resourcesDownloadTimeOver" }), m_listener.calls);
  m_listener.calls.clear();
  manager->clearData();
  // No versions announced: the resource part finishes at once, and without finishNotify the
  // state stays 3 and nobody is told.
  manager->startResourcesUpdateApi();
  EXPECT_EQ(3, manager->getUpdateState());
  manager->startUpdate();
  EXPECT_EQ(3, manager->getUpdateState());
  manager->setFinishNotify(true);
  manager->startUpdate();
  EXPECT_EQ(0, manager->getUpdateState());
  EXPECT_EQ((std::vector<std::string>{ "finishUpdateAll" }), m_listener.calls);
  manager->progressMasterUpdate(1, 4, "MAlpha", 0);
  EXPECT_EQ("master", manager->getDownloadStateKind());
  EXPECT_EQ("0.250000", manager->getDownloadStateValue());
  ASSERT_TRUE(CCHttpClient::getInstance()->waitForIdle(std::chrono::seconds(20)));
}

// A resource-list reply with neither list finishes the update without a resource downloader.
TEST_F(MasterDownloadTest, AnEmptyResourceListFinishesAtOnce) {
  announce(1, 2, 3, 4);
  m_server.setReply(pathOf(kEachGet), LoopbackReply::json(apitest::okReply("\"resource\":[]")));
  DataUpdateManager* manager = updates();
  manager->setDelegate(&m_listener);
  manager->setFinishNotify(true);
  manager->startResourcesUpdateApi();
  ASSERT_TRUE(runUntil([this] { return m_listener.heard("finishUpdateAll"); }));
  EXPECT_EQ(nullptr, manager->getLaunchResource());
  CCDictionary* body = bodyOf(pathOf(kEachGet));
  ASSERT_NE(nullptr, body);
}

// Each download call is tried six times in all, then the player goes to the title with the
// message of its kind; an accepted reply resets the count.
TEST_F(MasterDownloadTest, DownloadCallsRetryUpToTheTitle) {
  struct Case {
    int apiType;
    const char* message;
  };
  const Case cases[] = {
    { kGameStart, kTitleMessage },
    { kEachGet, "リソースダウンロードに失敗しました。タイトルに戻ります。" },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.apiType);
    m_server.clearLog();
    m_server.setReply(pathOf(test.apiType), LoopbackReply::error(500));
    engine::LogRecorder::getInstance()->clear();
    Work::DownLoadWork work;
    if (test.apiType == kGameStart) {
      work.ApiRequestGameStart2();
    } else {
      work.ApiRequestLaunchDownLoad(1, 2, 3);
    }
    ASSERT_TRUE(runUntil([&] { return engine::LogRecorder::getInstance()->countContaining(test.message) > 0; }));
    EXPECT_EQ(6u, m_server.sendCount(pathOf(test.apiType)));
  }
  m_server.queueReply(pathOf(kMasterGet), LoopbackReply::dropped());
  m_server.setReply(pathOf(kMasterGet), LoopbackReply::json(tableReply("MAlpha", rows(1, "x"))));
  Work::DownLoadWork work;
  std::vector<std::string> bodies;
  work.setGameStartCallbackZv([&](const std::string& body) { bodies.push_back(body); });
  work.ApiRequestMasterData("MAlpha");
  ASSERT_TRUE(runUntil([&] { return !bodies.empty(); }));
  EXPECT_EQ(0, work.getRetryCount());
  const auto requests = m_server.requestsTo(pathOf(kMasterGet));
  ASSERT_EQ(2u, requests.size());
  EXPECT_NE(std::string::npos, requests[1].body.find("MAlpha")) << "the retry names the same table";
}

}  // namespace
