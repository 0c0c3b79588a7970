// @file Resource files over loopback: archives made by the zip tools unpack under the root, escaping archives are refused, failed transfers are bounded, and a cancel is prompt.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "Classes/Work/DataResource.h"
#include "Classes/Work/RecordReader.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiWork.h"
#include "Classes/network/ApiWorkDelegate.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/network/ResourcesDownloader.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/platform/BackgroundWork.h"
#include "tests/api/DownloadTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Data::ResourceManager;
using Data::ResourcesDownloader;
using testsupport::LoopbackReply;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

bool hasTool(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

class ResourceDownloadTest : public apitest::DownloadTest {
 protected:
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    nestDownloadRoot();
    m_root = ResourceManager::sharedResourceManager()->getDefaultPath();
    // A folder of this test's own beside the sandbox, for the archives' sources.
    std::string pattern = (fs::temp_directory_path() / "zip-work-XXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    m_work = pattern;
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(m_work, error);
    apitest::DownloadTest::TearDown();
  }
  // An archive made by the zip tool of a folder "pack" holding the given files.
  std::string zipToolArchive(const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path source = m_work / "source";
    fs::remove_all(source);
    for (const auto& file : files) writeBytes(source / "pack" / file.first, file.second);
    const std::string command = "cd '" + source.string() + "' && zip -q -r ../tool.zip pack";
    EXPECT_EQ(0, std::system(command.c_str()));
    const std::string bytes = readBytes(m_work / "tool.zip");
    fs::remove(m_work / "tool.zip");
    return bytes;
  }
  // An archive written by Python's zipfile with the given entry names, each holding its name.
  std::string pythonArchive(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += "'" + name + "',";
    const fs::path out = m_work / "py.zip";
    const std::string command = "python3 -c \"import zipfile; z = zipfile.ZipFile('" + out.string() +
                                "', 'w', zipfile.ZIP_DEFLATED); [z.writestr(n, n) for n in [" + list + "]]; z.close()\"";
    EXPECT_EQ(0, std::system(command.c_str()));
    const std::string bytes = readBytes(out);
    fs::remove(out);
    return bytes;
  }
  std::unique_ptr<ResourcesDownloader> downloader(const std::vector<std::string>& paths) {
    auto result = std::make_unique<ResourcesDownloader>();
    std::vector<std::string> urls;
    for (const std::string& path : paths) urls.push_back(m_server.url(path));
    result->setDownloadUrls(urls);
    return result;
  }
  bool exists(const std::string& name) const { return fs::exists(fs::path(m_root) / name); }

  std::string m_root;
  fs::path m_work;
};

// Archives made by the zip tool and by Python's zipfile arrive over HTTPS and unpack under the
// root without their top folder; desktop litter is not written and the archives are deleted.
TEST_F(ResourceDownloadTest, ArchivesUnpackUnderTheRoot) {
  if (!hasTool("zip") || !hasTool("python3")) GTEST_SKIP() << "the zip tool or python3 is missing";
  const std::string image(70000, '\x7f');
  m_server.setReply("/files/tool.zip", LoopbackReply::zip(zipToolArchive(
                                           { { "image/a.png", image }, { "b.txt", "bee" }, { ".DS_Store", "x" } })));
  m_server.setReply("/files/py.zip", LoopbackReply::zip(pythonArchive(
                                         { "top/", "top/sound/c.txt", "top/Thumbs.db", "__MACOSX/top/._c.txt" })));
  m_server.setReply("/files/plain.txt", LoopbackReply::file("plain"));
  auto pipeline = downloader({ "/files/tool.zip?sig=1&t=2", "/files/py.zip", "/files/plain.txt" });
  pipeline->beginUpdate();
  ASSERT_TRUE(runUntil([&] { return pipeline->isComplete(); }));
  EXPECT_EQ(image, readBytes(fs::path(m_root) / "image/a.png"));
  EXPECT_EQ("bee", readBytes(fs::path(m_root) / "b.txt"));
  EXPECT_EQ("top/sound/c.txt", readBytes(fs::path(m_root) / "sound/c.txt"));
  EXPECT_EQ("plain", readBytes(fs::path(m_root) / "plain.txt"));
  for (const char* absent : { "pack", "top", ".DS_Store", "Thumbs.db", "tool.zip", "py.zip", "__MACOSX" }) {
    EXPECT_FALSE(exists(absent)) << absent;
  }
  EXPECT_FALSE(pipeline->hasFailed());
  EXPECT_FLOAT_EQ(1.0f, pipeline->getUpdateProgressRate());
}

// An archive with an entry that climbs out of the root is refused whole: nothing is written,
// outside or inside, and the save is not reported as done.
TEST_F(ResourceDownloadTest, AnEscapingArchiveIsRefused) {
  if (!hasTool("python3")) GTEST_SKIP() << "python3 is missing";
  ResourceManager* files = ResourceManager::sharedResourceManager();
  const fs::path outside = fs::path(m_root).parent_path().parent_path();
  const std::vector<std::vector<std::string>> archives = {
    { "top/fine.txt", "top/../../escaped.txt" },
    { "../escaped.txt" },
    { "top/fine.txt", "top//etc/escaped.txt" },
  };
  for (const auto& names : archives) {
    SCOPED_TRACE(names.back());
    const std::string bytes = pythonArchive(names);
    EXPECT_FALSE(files->saveFile(bytes.data(), bytes.size(), "bad.zip"));
    EXPECT_FALSE(exists("fine.txt"));
    EXPECT_FALSE(fs::exists(outside / "escaped.txt"));
    EXPECT_FALSE(fs::exists(fs::path(m_root).parent_path() / "escaped.txt"));
  }
  for (const char* name : { "../up.bin", "/abs.bin", "a\\b.bin", "" }) {
    EXPECT_FALSE(files->saveFile("x", 1, name)) << name;
  }
  EXPECT_EQ("", ResourcesDownloader::fileNameOf("https://host/files/"));
}

// A connection dropped mid-download is tried again a bounded number of times, then the run
// gives up and says so; a single non-200 answer is fetched again and the file arrives.
TEST_F(ResourceDownloadTest, FailedTransfersAreBoundedAndReported) {
  m_server.setReply("/files/dropped.zip", LoopbackReply::dropped());
  auto dropped = downloader({ "/files/dropped.zip" });
  dropped->beginUpdate();
  ASSERT_TRUE(runUntil([&] { return dropped->getFinishedThreads() == 2; }));
  EXPECT_TRUE(dropped->hasGivenUp());
  EXPECT_TRUE(dropped->hasFailed());
  EXPECT_EQ(0, dropped->getSavedCount());
  EXPECT_EQ(static_cast<size_t>(ResourcesDownloader::kMaxTransferRetries + 1), m_server.sendCount("/files/dropped.zip"));

  m_server.queueReply("/files/once.txt", LoopbackReply::error(500));
  m_server.setReply("/files/once.txt", LoopbackReply::file("second time"));
  auto once = downloader({ "/files/once.txt" });
  once->beginUpdate();
  ASSERT_TRUE(runUntil([&] { return once->isComplete(); }));
  EXPECT_TRUE(once->hasFailed());
  EXPECT_FALSE(once->hasGivenUp());
  EXPECT_EQ("second time", readBytes(fs::path(m_root) / "once.txt"));
  EXPECT_EQ(2u, m_server.sendCount("/files/once.txt"));
}

// A run is background work until its last file is saved, except while a failed save waits for
// the game's resume: a host that waits for background work before each frame sees the pause.
TEST_F(ResourceDownloadTest, ARunIsBackgroundWorkUntilItsFilesAreSavedButNotWhileASaveWaitsForTheGame) {
  m_server.setReply("/files/one.txt", LoopbackReply::file("one"));
  int saves = 0;
  auto run = downloader({ "/files/one.txt" });
  run->setSaveFunction([&saves](const void*, size_t, const std::string&) { return ++saves > 1; });
  run->beginUpdate();
  EXPECT_GT(engine::BackgroundWork::count(), 0) << "counted from the start, before either thread runs";

  ASSERT_TRUE(engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10)));
  EXPECT_TRUE(run->isSavingPaused());
  EXPECT_EQ(1, saves);

  run->resumeUnzip();
  ASSERT_TRUE(engine::BackgroundWork::waitUntilIdle(std::chrono::seconds(10)));
  EXPECT_TRUE(run->isComplete());
  EXPECT_EQ(2, run->getFinishedThreads());
}

// Destroying the downloader while the server is still silent returns at once.
TEST_F(ResourceDownloadTest, DestroyingMidTransferReturnsPromptly) {
  m_server.setReply("/files/slow.zip", LoopbackReply::slow(30, LoopbackReply::file("late")));
  auto pipeline = downloader({ "/files/slow.zip", "/files/next.zip" });
  pipeline->beginUpdate();
  ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(10)));
  const auto before = std::chrono::steady_clock::now();
  pipeline.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
  EXPECT_FALSE(exists("slow.zip"));
}

// Names and counters before anything runs.
TEST_F(ResourceDownloadTest, NamesAndAnEmptyList) {
  struct Case {
    const char* url;
    const char* name;
  };
  const Case cases[] = {
    { "https://host/a/b/file.zip?sig=abc/def", "file.zip" },
    { "https://host/file.png", "file.png" },
    { "file.txt", "file.txt" },
  };
  for (const Case& test : cases) EXPECT_EQ(test.name, ResourcesDownloader::fileNameOf(test.url)) << test.url;
  ResourcesDownloader empty;
  empty.beginUpdate();
  EXPECT_EQ(0, empty.getFinishedThreads());
  EXPECT_EQ(0, empty.getDownloadedCount());
  EXPECT_EQ(0.0f, empty.getUpdateProgressRate());
  EXPECT_FALSE(empty.isComplete());
}

// The lookups' one name check, the existence check, and a save that cannot write.
TEST_F(ResourceDownloadTest, LookupsRefuseEscapingNames) {
  ResourceManager* files = ResourceManager::sharedResourceManager();
  ASSERT_TRUE(files->saveFile("abc", 3, "image/here.txt"));
  EXPECT_TRUE(files->isExist("image/here.txt"));
  EXPECT_FALSE(files->isExist("image/none.txt"));
  engine::LogRecorder::getInstance()->clear();
  EXPECT_FALSE(files->isExist("../wt/here.txt"));
  EXPECT_FALSE(files->isExist("/etc/passwd"));
  EXPECT_EQ(2u, engine::LogRecorder::getInstance()->countContaining("refused resource name"));
  EXPECT_EQ(files->getDBTexture("no/such/image.png", true), files->getDBTexture("../image.png", true))
      << "both give the placeholder";
  ASSERT_TRUE(files->createWritePath("image/taken.png"));
  EXPECT_FALSE(files->saveFile("abc", 3, "image/taken.png")) << "a folder stands where the file would go";
  files->deleteFileWritePath("image");
  EXPECT_FALSE(files->isExist("image/here.txt"));
  EXPECT_TRUE(files->isExist("image"));
}

// Records what the gate tells its connection.
struct GateListener : Network::ApiWorkDelegate {
  std::vector<bool> calls;
  void endApiWorkUpdate(bool refresh) override { calls.push_back(refresh); }
};

// The gate with newer data announced: master tables, then the resource list, then its files,
// then the call goes on with a fresh body; every version is stored on the way.
TEST_F(ResourceDownloadTest, TheGateBringsMasterAndResourcesUpToDate) {
  if (!hasTool("python3")) GTEST_SKIP() << "python3 is missing";
  makeTable("MAlpha", { "id", "name" });
  announce(9, 4, 0, 0);
  m_server.setReply(pathOf(162), LoopbackReply::json(apitest::okReply(
                                     "\"masterDataVersion\":9,\"imageResourceVersion\":\"4\",\"masterNameSet\":[\"MAlpha\"]")));
  m_server.setReply(pathOf(163), LoopbackReply::json(tableReply("MAlpha", { "{\"id\":1,\"name\":\"a\"}" })));
  m_server.setReply(pathOf(164), LoopbackReply::json(apitest::okReply(
                                     "\"resource\":[{\"resourceType\":2,\"version\":4,\"resourceList\":[{\"signedUrl\":\"" +
                                     m_server.url("/files/images.zip?sig=a/b") + "\",\"extensionType\":1}]},{\"resourceType\":3,\"version\":0},"
                                     "{\"resourceType\":4,\"version\":0}]")));
  m_server.setReply("/files/images.zip", LoopbackReply::zip(pythonArchive({ "images/image/new.png" })));
  GateListener listener;
  Network::ApiWork gate(&listener);
  gate.checkUpdate();
  ASSERT_TRUE(runUntil([&] { return !listener.calls.empty(); }));
  EXPECT_EQ((std::vector<bool>{ true }), listener.calls);
  EXPECT_EQ(1, rowCount("MAlpha"));
  EXPECT_EQ(9, storedVersion(1));
  EXPECT_EQ(4, storedVersion(2));
  EXPECT_TRUE(exists("image/new.png"));
  EXPECT_FALSE(gate.needVersionUpdate());
}

// A file the platform could not save sends the player to the download scene instead of letting
// the call go; the flag is cleared.
TEST_F(ResourceDownloadTest, AFailedFileSaveSendsThePlayerToTheDownloadScene) {
  GateListener listener;
  Network::ApiWork gate(&listener);
  Data::GameDataManager::sharedManager()->setCacheCleared(true);
  gate.hideComplete();
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->isCacheCleared());
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("一部のファイルが保存できませんでした。再度ダウンロードします"));
  gate.hideComplete();
  EXPECT_EQ((std::vector<bool>{ true }), listener.calls);
}

// The resource list stops at its first null element, at both levels.
TEST_F(ResourceDownloadTest, TheResourceListEndsAtItsFirstNull) {
  CCDictionary* reply = CCJSONConverter::sharedConverter()->dictionaryFrom(
      "{\"resource\":[{\"resourceType\":3,\"version\":7,\"resourceList\":[{\"signedUrl\":\"u1\",\"extensionType\":2},"
      "{\"signedUrl\":\"u2\"},null,{\"signedUrl\":\"u4\"}]},{\"resourceType\":4},null,{\"resourceType\":5}]}");
  Work::DataResource resources;
  Work::readRecord(reply, &resources);
  EXPECT_EQ(-1, resources.resourceCount);
  ASSERT_EQ(2u, resources.resource.size());
  EXPECT_EQ(3, resources.resource[0].resourceType);
  EXPECT_EQ(7, resources.resource[0].version);
  ASSERT_EQ(2u, resources.resource[0].resourceList.size());
  EXPECT_EQ("u1", resources.resource[0].resourceList[0].signedUrl);
  EXPECT_STREQ("2", resources.resource[0].resourceList[0].extensionType);
  EXPECT_EQ(4, resources.resource[1].resourceType);
  EXPECT_TRUE(resources.resource[1].resourceList.empty());
}

}  // namespace
