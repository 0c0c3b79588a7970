// @file The download tests' shared fixture and helpers.
#include "tests/api/DownloadTestSupport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <rapidjson/document.h>

#include "Classes/core/GameDataManager.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/Work/DownLoadWork.h"
#include "data/db/MasterDB.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/http/CCHttpClient.h"
#include "tests/support/FrameStepper.h"

namespace apitest {

bool UpdateListener::heard(const std::string& call) const {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The base fixture is set up first, then both shared managers are dropped, so that a test does not
// begin with state an earlier one left in this process.
void DownloadTest::SetUp() {
  ApiTest::SetUp();
  Data::DataUpdateManager::releaseDataUpdateManager();
  Data::ResourceManager::purgeResourceManager();
}

void DownloadTest::nestDownloadRoot() {
  // The sandbox path is joined without a separator, so it has to end in a slash. The new root ends
  // in one as well, and its folders are made before it becomes the writable path.
  const std::string root = m_sandbox.writablePath() + "outer/downloads/";
  std::filesystem::create_directories(root);
  CCFileUtils::sharedFileUtils()->setWritablePath(root);
}

void DownloadTest::TearDown() {
  Data::DataUpdateManager::releaseDataUpdateManager();
  Data::ResourceManager::purgeResourceManager();
  // The frame runs after both managers are released but before the base fixture is taken down, so
  // work put off to the next frame still finds the fixture standing.
  testsupport::advanceFrames(1);
  ApiTest::TearDown();
}

// The condition is tested before each round and once more after the last, so a change made by the
// final frame still counts. Zero rounds amount to a single test. A client still busy after 20
// seconds ends the wait with false, without asking the condition again. When it never holds, the
// default 4000 rounds sleep for at least 8 seconds.
bool DownloadTest::runUntil(const std::function<bool()>& done, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    if (done()) return true;
    if (!CCHttpClient::getInstance()->waitForIdle(std::chrono::seconds(20))) return false;
    testsupport::advanceFrames(1);
    // The insert and download workers run on their own threads: give them a moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

// Columns "id" and "name" become "id TEXT,name TEXT". Names enter the SQL unquoted, so they must
// be plain identifiers. A failed assertion leaves only this helper; the calling test carries on.
void DownloadTest::makeTable(const std::string& table, const std::vector<std::string>& columns) {
  std::string definition;
  for (const std::string& column : columns) definition += (definition.empty() ? "" : ",") + column + " TEXT";
  ASSERT_EQ(1, Data::MasterDB::sharedDB()->execQueryString("CREATE TABLE " + table + " (" + definition + ")"));
}

int DownloadTest::rowCount(const std::string& table) {
  return Data::MasterDB::sharedDB()->getIntFromQueryString("SELECT COUNT(*) FROM " + table);
}

std::string DownloadTest::cell(const std::string& query) {
  // The first entry is read without a check, so the query must produce a row. Select a single
  // column, so that the first entry is the wanted one.
  return Data::MasterDB::sharedDB()->getMapFromQueryString(query).begin()->second;
}

void DownloadTest::announce(int master, int image, int sound, int ccbi) {
  Data::DownLoadGameData versions;
  versions.versions = { master, image, sound, ccbi, 0 };
  Data::GameDataManager::sharedManager()->setDownLoadGameData(versions);
}

int DownloadTest::storedVersion(int kind) { return Work::DownLoadWork::getCurrentResouceVer(kind); }

std::string DownloadTest::tableReply(const std::string& table, const std::vector<std::string>& rows) {
  std::string list;
  for (const std::string& row : rows) list += (list.empty() ? "" : ",") + row;
  // Rows 1 and 2 come out as [1,2], and no rows as an empty array. The members are passed without
  // outer braces, as in the other reply builders here.
  return okReply("\"masterDataMap\":{\"" + table + "\":[" + list + "]}");
}

std::string DownloadTest::gameStartReply(const std::vector<std::string>& tables, int masterVersion, bool legacy,
                                        const std::string& user) {
  std::string names;
  // The separator carries the opening quote: tables a and b become "a","b".
  for (const std::string& table : tables) names += (names.empty() ? "\"" : ",\"") + table + "\"";
  return okReply("\"masterDataVersion\":" + std::to_string(masterVersion) + ",\"newMasterDownloadDisableFlg\":" + std::string(legacy ? "true" : "false") + ",\"masterNameSet\":[" +
                 names + "],\"user\":" + user);
}

std::string DownloadTest::resourceListReply(const std::vector<std::string>& paths) const {
  std::string files;
  for (const std::string& path : paths) {
    // The std::string wrapper is needed because two character pointers cannot be added.
    files += (files.empty() ? "" : ",") + std::string("{\"signedUrl\":\"") + m_server.url(path) + "\",\"extensionType\":2}";
  }
  return okReply("\"resource\":[{\"resourceType\":2,\"version\":3,\"resourceList\":[" + files + "]}]");
}

std::string DownloadTest::tutorialProgressReply(int progress, const std::string& resourcePath) const {
  return okReply("\"progressType\":" + std::to_string(progress) +
                 ",\"characterId\":0,\"tutorialResource\":{\"version\":1,\"resourceType\":1,\"resourceList\":"
                 "[{\"signedUrl\":\"" + m_server.url(resourcePath) + "\"}]}");
}

size_t DownloadTest::masterTablesOfTheGameStart(const std::string& repliesFolder) {
  std::ifstream in(repliesFolder + "/data/gamestart/get2.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  rapidjson::Document reply;
  reply.Parse(text.c_str());
  // A file that cannot be read leaves the text empty and the document no object, so 0 stands for
  // an unreadable reply as well as for an empty list. The object test has to come first, since
  // rapidjson allows member lookups on objects only.
  if (!reply.IsObject() || !reply.HasMember("masterNameSet") || !reply["masterNameSet"].IsArray()) return 0;
  return reply["masterNameSet"].Size();
}

}  // namespace apitest
